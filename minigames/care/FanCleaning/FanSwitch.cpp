/*
 * When a tap is released, the switch latches on, stops taking input, shows its lit look, sets the
 * blades turning and tells the controller in the same call, without waiting for the spin.
 */
#include "minigames/care/FanCleaning/FanSwitch.h"

#include "engine/input/FingerSelectable.h"
#include "engine/tween/TransformTweens.h"
#include "minigames/care/FanCleaning/FanCleaningController.h"

namespace Games::FanCleaning {

void FanSwitch::OnDeselected() {
    SelectableItem::OnDeselected();
    // A second tap would complete the last step again after the win.
    if (_isOn) return;
    _isOn = true;
    if (engine::FingerSelectable* s = _selectable.get()) s->SetEnabled(false);
    if (engine::SpriteRenderer* look = _onLook.get()) look->gameObject()->SetActive(true);
    // Two full turns in one second; FastBeyond360 keeps the angle from being reduced to a zero
    // turn.
    if (engine::Transform* blades = _blades.get())
        engine::DOLocalRotate(blades, {0, 0, -720}, 1.0f, engine::RotateMode::FastBeyond360).SetTarget(this);
    if (FanCleaningController* level = _controller.get()) level->OnSwitchTurnOn();
}

}  // namespace Games::FanCleaning
