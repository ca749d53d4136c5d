/*
 * Catches a flake under the tip while the tweezer is dragged in its step, wiggles it, then lets it
 * fall. `_peelTween` holds the one running wiggle, and a new catch finishes it early. Without a
 * rotator there is no wiggle and the flake drops at once.
 */
#include "minigames/care/LipCleaning/Tweezer.h"

#include "core/AudioController.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"
#include "minigames/care/LipCleaning/DrySkin.h"

using namespace engine;

namespace Games::LipCleaning {

namespace {
const Vector3 kCaughtAngle{0, 0, 1.5f};
constexpr float kWiggleTime = 0.3f;
}  // namespace

void Tweezer::OnDeselected() {
    DraggableTool::OnDeselected();
    OnBack(true);
}

void Tweezer::OnDrag(Vector2 delta) {
    DraggableTool::OnDrag(delta);
    if (!IsActiveStep(_currentStep)) return;
    Transform* point = _checkPoint.get();
    Vector3 tip = point ? point->position() : transform()->position();
    Collider2D* hit = Physics2D::OverlapPoint({tip.x, tip.y}, _drySkinLayer);
    if (!hit) return;
    auto* skin = hit->GetComponent<DrySkin>();
    if (!skin) return;
    // Keeps later drags over the same spot from catching this flake again.
    hit->SetEnabled(false);
    AudioController::Instance()->PlaySound(_peelSfx, 1.0f);
    AudioController::Instance()->PlayHaptic(HapticType::Medium);
    // The flake still in the tweezer falls now.
    if (_peelTween.IsActive()) {
        // Completing runs the callback that drops the earlier flake; killing alone would leave it
        // undropped, and the step unfinished.
        _peelTween.Complete();
        _peelTween.Kill();
    }
    Transform* rotator = _rotator.get();
    if (!rotator) {
        skin->OnDropped();
        return;
    }
    rotator->SetLocalEulerAngles(kCaughtAngle);
    Ref<DrySkin> caught(skin);
    _peelTween =
        DOLocalRotate(rotator, Vector3{0, 0, 0}, kWiggleTime).SetTarget(this).OnComplete([this, caught] {
            if (Transform* r = _rotator.get()) r->SetLocalEulerAngles(kCaughtAngle);
            if (DrySkin* flake = caught.get()) flake->OnDropped();
        });
}

}  // namespace Games::LipCleaning
