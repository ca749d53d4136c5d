/*
 * Lets a carton be dragged, dropped and, over a cage, fixed there. Selection lifts it to the front
 * layer and enlarges it; release probes the cage layer and goes on to OnHold or OnDrop. The scale
 * tweens share _sequence, which is killed before a new one starts, so two never pull at the scale
 * together.
 */
#include "minigames/cooking-and-puzzles/FarmPuzzle/CartonBox.h"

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

void CartonBox::Start() {
    SelectableBehaviour::Start();
    _orderController = SortingOrderController::HasInstance() ? SortingOrderController::Instance() : nullptr;
    _sortingGroup = GetComponent<SortingGroup>();
    _collider = GetComponent<Collider2D>();
}

void CartonBox::OnSelected(TouchController* select) {
    SelectableBehaviour::OnSelected(select);
    AudioController::Instance()->PlaySound(_selectSfx, 1.0f);
    if (SortingGroup* group = _sortingGroup.get()) {
        group->SetSortingLayerName("SelectedItem");
        if (SortingOrderController* order = _orderController.get()) {
            // Takes the current top order and then advances it, so the next object picked up is
            // drawn above this one. Without a SortingOrderController only the layer changes.
            group->sortingOrder = order->MaxSortingOrder();
            order->NextSortingOrder();
        }
    }
    _sequence.Kill();
    _sequence = DOTween::Sequence().Join(DOScale(transform(), kZoom, kTweenTime)).SetTarget(this);
}

void CartonBox::OnDeselected(TouchController* select) {
    SelectableBehaviour::OnDeselected(select);
    // The probe uses the carton's own position, not the finger's, so its pivot must lie inside the
    // cage's collider.
    Vector3 p = transform()->position();
    // Any cage will do.
    if (Collider2D* hit = Physics2D::OverlapPoint({p.x, p.y}, _cageLayer)) {
        OnHold(hit->transform());
        return;
    }
    OnDrop();
}

void CartonBox::OnHold(Transform* parent) {
    AudioController::Instance()->PlaySound(_holdSfx, 1.0f);
    // With its collider and drag off the carton can't be moved again, while the nest collider
    // starts to answer the animals' probes.
    if (Collider2D* c = _collider.get()) c->SetEnabled(false);
    if (auto* drag = GetComponent<Games::Common::DragTranslate>()) drag->SetEnabled(false);
    if (Collider2D* nest = _colliderContainer.get()) nest->SetEnabled(true);
    if (SortingGroup* group = _sortingGroup.get()) group->SetSortingLayerName("Item");
    transform()->SetParent(parent, true);
    _sequence.Kill();
    // The carton is already a child of the cage here, so moving to local zero centres it on the
    // cage's origin.
    _sequence = DOTween::Sequence()
                    .Join(DOLocalMove(transform(), Vector3::zero(), kTweenTime))
                    .Join(DOScale(transform(), _holdedSize, kTweenTime))
                    .SetEase(EaseType::OutQuad)
                    .SetTarget(this);
    _isHolded = true;
}

void CartonBox::OnDrop() {
    if (SortingGroup* group = _sortingGroup.get()) group->SetSortingLayerName("DeselectedItem");
    _sequence.Kill();
    // Undoes the pick-up zoom, from 1.2 or wherever the killed tween left it, back to 1. The
    // collider and drag stay on, so the carton can be taken again.
    _sequence = DOTween::Sequence()
                    .Join(DOScale(transform(), 1.0f, kTweenTime))
                    .SetEase(EaseType::OutQuad)
                    .SetTarget(this);
}

}  // namespace Games::FarmPuzzle
