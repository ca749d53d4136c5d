/*
 * Decides on release whether the lamp locks in place or returns. A release over the teeth in the
 * active step disables selection and glides the lamp to its lit position, where the hum starts and
 * onLighted fires; OnReturn undoes the lock.
 */
#include "minigames/care/TeethCleaning/UVMachine.h"

#include "core/AudioController.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"

using namespace engine;

namespace Games::TeethCleaning {

void UVMachine::Awake() {
    DraggableTool::Awake();
    _audioSource = GetComponent<AudioSource>();
}

void UVMachine::OnDeselected() {
    Vector3 p = transform()->position();
    if (IsActiveStep(_currentStep) && !_isLighted && Physics2D::OverlapPoint({p.x, p.y}, _layerCheck)) {
        // Stays set after OnReturn, so a later release takes the other branch and goes back.
        _isLighted = true;
        if (_adaptSfx) AudioController::Instance()->PlaySound(_adaptSfx, 1.0f, 0.0f);
        if (FingerSelectable* s = _selectable.get()) s->SetEnabled(false);
        Transform* t = transform();
        float distance = Vector3::Distance(t->localPosition(), _lightPos);
        // Duration is distance over speed: 6 units at speed 3 take 2 seconds. A speed of zero or
        // less gives duration 0 and avoids the division.
        DOLocalMove(t, _lightPos, _moveSpeed > 0 ? distance / _moveSpeed : 0.0f)
            .SetTarget(this)
            .OnComplete([this] {
                if (AudioSource* hum = _audioSource.get()) hum->Play();
                onLighted.Invoke();
            });
    } else {
        OnBack(true);
    }
    DraggableTool::OnDeselected();
}

void UVMachine::OnReturn() {
    if (FingerSelectable* s = _selectable.get()) s->SetEnabled(true);
    if (AudioSource* hum = _audioSource.get()) hum->Stop();
    OnBack(true);
}

}  // namespace Games::TeethCleaning
