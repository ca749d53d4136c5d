/*
 * Moves a doll into its parent and reports to the level controller when the tween ends. The slide
 * and the turn run one after the other, so the report comes 0.6 seconds after OnPlace.
 */
#include "minigames/cooking-and-puzzles/DollPuzzle/Doll.h"

#include "engine/tween/TransformTweens.h"
#include "minigames/cooking-and-puzzles/DollPuzzle/DollPuzzleController.h"

using namespace engine;

namespace Games::DollPuzzle {

namespace {
constexpr float kPlaceTime = 0.3f;
}

Transform* Doll::Cover() const {
    Collider2D* first = _colliders.empty() ? nullptr : _colliders.front().get();
    return first ? first->transform() : nullptr;
}

void Doll::Start() {
    if (!_controller) _controller = FindObjectOfType<DollPuzzleController>();
}

void Doll::OnPlace(Transform* parent, Vector3 pos) {
    Transform* t = transform();
    t->SetParent(parent, true);
    // A second placement replaces the first, so the controller is not told twice.
    _placeSequence.Kill();
    _placeSequence = DOTween::Sequence()
                         .Append(DOLocalMove(t, pos, kPlaceTime).SetEase(EaseType::InQuad))
                         .Append(DOLocalRotate(t, Vector3::zero(), kPlaceTime).SetEase(EaseType::InQuad))
                         .OnComplete([this] {
                             // The biggest doll, level 0, is set down without the effect.
                             if (_level > 0)
                                 if (GameObject* fx = _placeEffect.get()) fx->SetActive(true);
                             // Must be stored before the controller is told, because OnDollPlaced
                             // starts lifting this top half and IEFinish later returns it to the
                             // stored place.
                             if (Transform* cover = Cover()) _coverPos = cover->position();
                             if (!_controller) _controller = FindObjectOfType<DollPuzzleController>();
                             if (DollPuzzleController* c = _controller.get()) c->OnDollPlaced(this);
                         })
                         .SetTarget(this);
}

}  // namespace Games::DollPuzzle
