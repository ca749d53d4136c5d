/*
 * Handles an animal from pick-up to its cage. Selection brings it to the front and enlarges it;
 * release gathers the colliders under it and looks for one whose object bears cageName, which
 * leads to OnHold, or else to OnDrop. OnHold ends by raising onHolded, through which a listener
 * learns that one more animal is settled. As the tweens share _sequence, the old one is killed
 * before another starts.
 */
#include "minigames/cooking-and-puzzles/FarmPuzzle/Cattle.h"

#include "core/AudioController.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"
#include "kit/DragTranslate.h"

using namespace engine;

namespace Games::FarmPuzzle {

namespace {
constexpr float kZoom = 1.2f;
constexpr float kTweenTime = 0.5f;
}  // namespace

void Cattle::Start() {
    SelectableBehaviour::Start();
    _orderController = SortingOrderController::HasInstance() ? SortingOrderController::Instance() : nullptr;
    _skeleton = GetComponent<SkeletonAnimation>();
    _meshRenderer = GetComponent<SpriteRenderer>();
    _collider = GetComponent<Collider2D>();
}

void Cattle::OnSelected(TouchController* select) {
    SelectableBehaviour::OnSelected(select);
    AudioController::Instance()->PlaySound(_selectSfx, 1.0f);
    if (SpriteRenderer* r = _meshRenderer.get()) {
        r->SetSortingLayerName("SelectedItem");
        if (SortingOrderController* order = _orderController.get()) {
            // Takes the present maximum, then moves it on, so whatever is picked up next is drawn
            // over this animal.
            r->sortingOrder = order->MaxSortingOrder();
            order->NextSortingOrder();
        }
    }
    _sequence.Kill();
    _sequence = DOTween::Sequence().Join(DOScale(transform(), kZoom, kTweenTime)).SetTarget(this);
}

void Cattle::OnDeselected(TouchController* select) {
    SelectableBehaviour::OnDeselected(select);
    // Played at every release, before it is known whether the animal has found its place.
    AudioController::Instance()->PlaySound(_holdSfx, 1.0f);
    // Every collider under the animal counts: a carton sitting in a cage puts its nest over the cage's own
    // collider, and either may be the one this animal belongs in.
    Vector3 p = transform()->position();
    Physics2D::OverlapPointAll({p.x, p.y}, _cageLayer, _hits);
    for (Collider2D* hit : _hits) {
        // The name must match exactly. If a cage "A" holds a carton whose nest is "B", an animal
        // with cageName "B" passes over A and settles in the nest; with no match the loop falls
        // through to OnDrop.
        if (hit->gameObject()->name() != cageName) continue;
        OnHold(hit->transform());
        return;
    }
    OnDrop();
}

void Cattle::OnHold(Transform* parent) {
    if (Collider2D* c = _collider.get()) c->SetEnabled(false);
    // It stays in its cage for good.
    if (auto* drag = GetComponent<Games::Common::DragTranslate>()) drag->SetEnabled(false);
    if (SpriteRenderer* r = _meshRenderer.get()) {
        r->SetSortingLayerName("Item");
        // Drops the high order taken at pick-up, so a settled animal no longer competes with those
        // being dragged.
        r->sortingOrder = 1;
    }
    if (SkeletonAnimation* skeleton = _skeleton.get()) skeleton->SetAnimation(0, idle, true);
    // Reparenting must come before the tween, whose target of local zero is the origin of the new
    // parent.
    transform()->SetParent(parent, true);
    _sequence.Kill();
    _sequence = DOTween::Sequence()
                    .Join(DOLocalMove(transform(), Vector3::zero(), kTweenTime))
                    .Join(DOScale(transform(), _holdedSize, kTweenTime))
                    .SetEase(EaseType::OutQuad)
                    .SetTarget(this);
    // Set before the event is raised, because a listener may ask IsHolded at once; the other way
    // round, the last animal would still count as loose and the win would be missed.
    _isHolded = true;
    onHolded();
}

void Cattle::OnDrop() {
    if (SpriteRenderer* r = _meshRenderer.get()) r->SetSortingLayerName("DeselectedItem");
    _sequence.Kill();
    _sequence = DOTween::Sequence()
                    .Join(DOScale(transform(), 1.0f, kTweenTime))
                    .SetEase(EaseType::OutQuad)
                    .SetTarget(this);
}

}  // namespace Games::FarmPuzzle
