/*
 * Decides, when the lamp is let go, whether it hangs itself up or returns to its tray. A physics
 * probe under the light picks the case; a hit starts a sequence of move, fade and hum that ends by
 * raising onLighted. The listener times the drying and then calls OnReturn.
 */
#include "minigames/care/ShoeCleaning/Dryer.h"

#include "core/AudioController.h"
#include "engine/input/FingerSelectable.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"

namespace Games::ShoeCleaning {

using engine::Vector3;

namespace {
constexpr float kLightFade = 0.5f;
}  // namespace

void Dryer::Awake() {
    DraggableTool::Awake();
    _audioSource = GetComponent<engine::AudioSource>();
}

void Dryer::OnDeselected() {
    engine::SpriteRenderer* light = _lightSR.get();
    bool onSeam = false;
    // _isLighted is not reset by OnReturn, so the lamp lights once.
    if (light && IsActiveStep(_currentStep) && !_isLighted) {
        const Vector3 p = light->transform()->position();
        onSeam = engine::Physics2D::OverlapPoint({p.x, p.y}, _lightLayer) != nullptr;
    }
    if (onSeam) {
        _isLighted = true;
        AudioController::Instance()->PlaySound(_adaptSfx, 1.0f);
        // Keeps the finger off the lamp while it hangs; OnReturn switches this back on.
        if (engine::FingerSelectable* s = _selectable.get()) s->SetEnabled(false);
        engine::Transform* t = transform();
        const float distance = Vector3::Distance(t->localPosition(), _lightPos);
        // A distance of 6 at speed 3 takes 2 seconds; a speed of zero or less moves at once and
        // avoids the division.
        const float moveTime = _moveSpeed > 0 ? distance / _moveSpeed : 0.0f;
        _lightSequence.Kill();
        _lightSequence = engine::DOTween::Sequence()
                             .Append(engine::DOLocalMove(t, _lightPos, moveTime))
                             .Append(engine::DOFade(light, 1.0f, kLightFade))
                             .OnComplete([this] {
                                 if (engine::AudioSource* hum = _audioSource.get()) hum->Play();
                                 onLighted();
                             })
                             .SetTarget(this);
    } else {
        OnBack(true);
    }
    DraggableTool::OnDeselected();
}

void Dryer::OnReturn() {
    if (engine::SpriteRenderer* light = _lightSR.get()) light->gameObject()->SetActive(false);
    if (engine::FingerSelectable* s = _selectable.get()) s->SetEnabled(true);
    if (engine::AudioSource* hum = _audioSource.get()) hum->Stop();
    OnBack(true);
}

}  // namespace Games::ShoeCleaning
