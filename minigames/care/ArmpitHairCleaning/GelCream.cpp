/*
 * Drops the gel once, on a release over the skin, and holds completion back until that has
 * happened.
 */
#include "minigames/care/ArmpitHairCleaning/GelCream.h"

#include "engine/physics/Physics2D.h"

using namespace engine;

namespace Games::ArmpitHairCleaning {

namespace {
// Whether the tool's check point lies over `layer`.
bool Over(const Ref<Transform>& point, Transform* fallback, int layer) {
    Transform* t = point.get();
    Vector3 p = (t ? t : fallback)->position();
    return Physics2D::OverlapPoint({p.x, p.y}, layer) != nullptr;
}
}  // namespace

void GelCream::OnDeselected() {
    if (!_isStepFailed && !_isDropped && Over(_checkPoint, transform(), _targetLayer)) {
        Common::PlayKitSound(_dropSfx);
        _isDropped = true;
    }
    // Called last, so that a completion check made during the base handling would already see the
    // drop.
    DraggableTool::OnDeselected();
}

bool GelCream::CheckComplete() {
    return _isDropped && DraggableTool::CheckComplete();
}

}  // namespace Games::ArmpitHairCleaning
