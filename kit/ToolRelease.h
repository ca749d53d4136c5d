#pragma once
// The usual release rule of a tray tool in a cleaning level: when the tool's work is done, its result
// shows and the step completes; either way the tool goes back to its tray, selectable again.
#include <functional>

#include "core/CleaningController.h"
#include "kit/DraggableTool.h"

namespace Games::Common {

// True when the step was completed. A missing tool or level does nothing.
bool CompleteOnRelease(DraggableTool* tool, CleaningController* level, const std::function<void()>& result = {});

}  // namespace Games::Common
