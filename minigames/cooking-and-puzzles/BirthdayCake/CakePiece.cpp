/*
 * Runs the two tools that act when let go over the cake, the pearl shaker and the bundle of
 * candles. On release the base checks that the cake is under the tool and that the controller is
 * at the tool's own step; if so OnCakeReached takes over, otherwise the tool glides back to where
 * it started. The shaker rises and drops its pearls first, while the candles appear at once;
 * either then invokes onCompleted and hides itself.
 */
#include "minigames/cooking-and-puzzles/BirthdayCake/CakePiece.h"

#include <algorithm>
#include <string>

#include "core/AudioController.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"
#include "minigames/cooking-and-puzzles/BirthdayCake/BirthdayCakeController.h"

namespace Games::BirthdayCake {

void CakePiece::Start() {
    SelectableBehaviour::Start();
    if (LevelController::HasInstance())
        _controller = dynamic_cast<BirthdayCakeController*>(LevelController::Instance());
    if (!_controller)
        engine::Debug::LogError("Birthday cake (Level33): " + gameObject()->name() +
                                    " finds no birthday cake controller; it always goes back",
                                this);
    _sortingGroup = GetComponent<engine::SortingGroup>();
    _collider = GetComponent<engine::BoxCollider2D>();
    // Taken once, so a tool caught again while gliding back still returns to its first place.
    _startPos = transform()->localPosition();
}

void CakePiece::OnSelected(engine::TouchController* select) {
    SelectableBehaviour::OnSelected(select);
    if (_selectSfx && AudioController::HasInstance()) AudioController::Instance()->PlaySound(_selectSfx, 1, 0);
    if (_sortingGroup) _sortingGroup->SetSortingLayerName(_selectedLayer);
}

// Touching is enough, the centre need not be over the cake: a tool 1.6 high held below its middle
// meets the lower edge at -1.8 once its own centre is above -2.6.
Cake* CakePiece::CakeUnder() const {
    engine::Vector3 p = transform()->position();
    engine::Vector2 size = _collider ? _collider->size() : engine::Vector2{};
    engine::Collider2D* hit = engine::Physics2D::OverlapBox({p.x, p.y}, size, 0, _targetLayer);
    return hit ? hit->GetComponent<Cake>() : nullptr;
}

void CakePiece::OnDeselected(engine::TouchController* select) {
    SelectableBehaviour::OnDeselected(select);
    Cake* cake = CakeUnder();
    if (cake && _controller && _controller->CurrentStep() == OwnStep()) {
        OnCakeReached(cake);
        return;
    }
    GoBack();
}

void CakePiece::GoBack() {
    if (_sortingGroup) _sortingGroup->SetSortingLayerName(_deselectedLayer);
    _sequence.Kill();
    _sequence = engine::DOTween::Sequence().SetTarget(this);
    _sequence.Append(engine::DOLocalMove(transform(), _startPos, 0.3f));
}

void Pearl::Start() {
    CakePiece::Start();
    if (Cake* cake = engine::FindObjectOfType<Cake>(); cake && cake->pearls.size() != _childs.size())
        engine::Debug::LogError("Birthday cake (Level33): the shaker holds " + std::to_string(_childs.size()) +
                                    " pearls for " + std::to_string(cake->pearls.size()) +
                                    " places on the cake; only the pairs drop",
                                this);
}

void Pearl::OnCakeReached(Cake* cake) {
    if (_collider) _collider->SetEnabled(false);
    _sequence.Kill();
    _sequence = engine::DOTween::Sequence().SetTarget(this);
    // The cake may be destroyed during the half-second rise; the Ref then gives null and nothing
    // drops.
    engine::Ref<Cake> cakeRef(cake);
    _sequence.Append(engine::DOLocalMove(transform(), _dropPos, 0.5f)).OnComplete([this, cakeRef] {
        if (Cake* c = cakeRef.get()) Drop(c);
    });
}

void Pearl::Drop(Cake* cake) {
    size_t count = std::min(_childs.size(), cake->pearls.size());
    _landed = 0;
    // Each pearl's tween holds its own copy of this, but all count in the member _landed: with 12
    // pairs the first 11 calls return and the twelfth completes the step.
    auto landed = [this, count] {
        if (++_landed < count) return;
        onCompleted.Invoke();
        gameObject()->SetActive(false);
    };
    if (count == 0) {
        // Nothing to drop: the shaker still counts as shaken.
        _landed = 0;
        onCompleted.Invoke();
        gameObject()->SetActive(false);
        return;
    }
    for (size_t i = 0; i < count; ++i) {
        engine::Transform* pearl = _childs[i].get();
        engine::SpriteRenderer* place = cake->pearls[i].get();
        // A pair with a missing end still counts as landed, or the total would never be reached
        // and the step never completed.
        if (!pearl || !place) {
            landed();
            continue;
        }
        engine::Vector3 target = place->transform()->position();
        // Sets the pearl straight above its place at its present height, so the fall needs to
        // change only y.
        pearl->SetPosition({target.x, pearl->position().y, 0});
        engine::Ref<engine::SpriteRenderer> placeRef(place);
        engine::Ref<engine::Transform> pearlRef(pearl);
        engine::DOMoveY(pearl, target.y, 1.0f)
            .SetEase(engine::EaseType::InQuad)
            .OnComplete([placeRef, pearlRef, landed] {
                if (placeRef) placeRef->SetEnabled(true);
                if (pearlRef) pearlRef->gameObject()->SetActive(false);
                landed();
            })
            .SetTarget(this);
    }
}

void Candle::OnCakeReached(Cake* cake) {
    cake->OnCandlePlaced();
    onCompleted.Invoke();
    gameObject()->SetActive(false);
}

}  // namespace Games::BirthdayCake
