/*
 * Sends a picked blob away: Awake finds the collider, and Drop plays the sound if one is set,
 * switches the collider off so the blob cannot be hit again, and slides it to _hidePos.
 */
#include "minigames/care/TeethCleaning/BlueGel.h"

#include "core/AudioController.h"
#include "engine/tween/TransformTweens.h"

namespace Games::TeethCleaning {

void BlueGel::Awake() {
    _colider = GetComponent<engine::Collider>();
}

void BlueGel::Drop() {
    if (_dropSfx) AudioController::Instance()->PlaySound(_dropSfx, 1.0f, 0.0f);
    if (engine::Collider* c = _colider.get()) c->SetEnabled(false);
    engine::Transform* t = transform();
    float distance = engine::Vector3::Distance(t->localPosition(), _hidePos);
    // At speed 6, 3 units take 0.5 seconds; a speed of zero or less gives 0 instead of a division
    // by zero.
    float duration = _hideSpeed > 0 ? distance / _hideSpeed : 0.0f;
    engine::DOLocalMove(t, _hidePos, duration).SetTarget(this);
}

}  // namespace Games::TeethCleaning
