/*
 * Switches a tool off through either the finger's release or a direct call.
 */
#include "kit/SwitchableTool.h"

namespace Games::Common {

void SwitchableTool::OnDeselected(engine::TouchController* select) {
    engine::SelectableBehaviour::OnDeselected(select);
    Tool::OnDeselected();
}

void SwitchableTool::TurnOff() {
    Deactivate();
}

}  // namespace Games::Common
