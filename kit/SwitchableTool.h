#pragma once
// A tool that is on while the finger holds it and off on every release; it stays where it is (no drag,
// no tray).
#include "kit/Tool.h"

namespace Games::Common {

class SwitchableTool : public Tool {
public:
    using Tool::OnDeselected;
    void OnDeselected(engine::TouchController* select) override;
    // For a scene that switched the tool off while held, so its release never arrives.
    virtual void TurnOff();
};

}  // namespace Games::Common
