#include "minigames/care/FishTank/Racket.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "kit/SceneValue.h"

namespace Games::FishTank {

void Racket::OnDrag(engine::Vector2 delta) {
    DraggableTool::OnDrag(delta);
    // A net waved where it does not belong catches nothing until it is picked up again.
    if (_isStepFailed) return;
    engine::Transform* point = _checkPoint.get();
    if (!point) return;
    engine::Vector3 p = point->position();
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint({p.x, p.y}, _trashLayer);
    if (!hit) return;
    size_t index;
    if (hit->CompareTag("Concept1"))
        index = 0;
    else if (hit->CompareTag("Concept2"))
        index = 1;
    else
        return;
    engine::Transform* place = index < _trashPoints.size() ? _trashPoints[index].get() : nullptr;
    if (!place) {
        Games::Common::ReportBadSceneValue(this, "the net has no _trashPoints for both pieces of trash");
        return;
    }
    ++_count;
    Games::Common::PlayKitSound(_collectSfx);
    hit->SetEnabled(false);  // it cannot be caught twice
    engine::Transform* piece = hit->transform();
    piece->SetParent(transform(), true);
    piece->SetLocalPosition(place->localPosition());
}

bool Racket::CheckComplete() {
    if (_count < 2) return false;
    return DraggableTool::CheckComplete();
}

}  // namespace Games::FishTank
