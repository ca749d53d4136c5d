#include "kit/ToolRelease.h"

namespace Games::Common {

bool CompleteOnRelease(DraggableTool* tool, CleaningController* level, const std::function<void()>& result) {
    if (!tool || !level) return false;
    bool done = tool->IsCompleted();
    if (done) {
        if (result) result();
        level->HandleStepCompleted();
    }
    // Virtual: a tool with its own way back (a plunger to reset) takes it.
    tool->OnBack(true);
    return done;
}

}  // namespace Games::Common
