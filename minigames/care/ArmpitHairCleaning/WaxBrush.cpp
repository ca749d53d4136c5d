/*
 * Carries wax from bowl to skin in two stages. Dragging near the dollop attaches it to the brush,
 * and a later release over the skin hides it and marks the brush filled, which completion waits
 * for. The wax stays on the brush between grabs.
 */
#include "minigames/care/ArmpitHairCleaning/WaxBrush.h"

#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"

using namespace engine;

namespace Games::ArmpitHairCleaning {

namespace {
Vector3 CheckPosition(const Ref<Transform>& point, Transform* fallback) {
    Transform* t = point.get();
    return (t ? t : fallback)->position();
}
}  // namespace

void WaxBrush::OnDrag(Vector2 delta) {
    DraggableTool::OnDrag(delta);
    if (_hasCream || !IsActiveStep(_currentStep)) return;
    Vector3 p = CheckPosition(_checkPoint, transform());
    Collider2D* bowl = Physics2D::OverlapPoint({p.x, p.y}, _bowlLayer);
    if (!bowl || bowl->transform()->childCount() == 0) return;
    Transform* dollop = bowl->transform()->GetChild(0);
    // A tip 0.1 away takes the wax; one exactly 0.5 away does not.
    if (Vector3::Distance(p, dollop->position()) >= 0.5f) return;
    Common::PlayKitSound(_dipSfx);
    _hasCream = true;
    _cream = dollop->gameObject();
    dollop->gameObject()->SetActive(true);
    bowl->SetEnabled(false);
    dollop->SetParent(transform(), true);
    dollop->SetLocalScale(Vector3::one());
    Transform* point = _checkPoint.get();
    // The check point's local position fits the dollop as a fellow child of the brush. If the
    // point is the brush itself, that value would be relative to the brush's parent, so zero is
    // used.
    DOLocalMove(dollop, point && point != transform() ? point->localPosition() : Vector3::zero(), 0.3f);
}

void WaxBrush::OnDeselected() {
    if (!_isStepFailed && _hasCream && !_isFilled) {
        Vector3 p = CheckPosition(_checkPoint, transform());
        if (Physics2D::OverlapPoint({p.x, p.y}, _targetLayer)) {
            Common::PlayKitSound(_fillSfx);
            _isFilled = true;
            if (GameObject* cream = _cream.get()) cream->SetActive(false);
        }
    }
    DraggableTool::OnDeselected();
}

bool WaxBrush::CheckComplete() {
    return _isFilled && DraggableTool::CheckComplete();
}

}  // namespace Games::ArmpitHairCleaning
