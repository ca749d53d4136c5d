/*
 * Raises the cat above the other carried things while a finger holds it, and enlarges it a little.
 * Picking it up moves its sorting group to the SelectedItem layer, takes the shared counter's
 * current maximum as its order and advances the counter, so the next pick-up gets another. Letting
 * go restores only the layer and the scale; the order stays.
 */
#include "minigames/cooking-and-puzzles/GirlSuitcasePuzzle/Cat.h"

#include "core/AudioController.h"
#include "engine/tween/TransformTweens.h"

namespace Games::GirlSuitcasePuzzle {

namespace {
constexpr float kZoom = 1.2f;
constexpr float kZoomTime = 0.3f;
}  // namespace

void Cat::Start() {
    SelectableBehaviour::Start();
    _skeleton = GetComponent<engine::SkeletonAnimation>();
    _sortingGroup = GetComponent<engine::SortingGroup>();
    // HasInstance is asked first, so without a sorting controller the cat still changes layer but
    // keeps its old order.
    _sortingController = SortingOrderController::HasInstance() ? SortingOrderController::Instance() : nullptr;
    if (engine::SkeletonAnimation* s = _skeleton.get()) s->timeScale = 0.5f;
}

void Cat::OnSelected(engine::TouchController* select) {
    SelectableBehaviour::OnSelected(select);
    AudioController::Instance()->PlaySound(_selectSfx, 1.0f);
    if (engine::SortingGroup* g = _sortingGroup.get()) {
        g->SetSortingLayerName("SelectedItem");
        if (SortingOrderController* order = _sortingController.get()) {
            g->sortingOrder = order->MaxSortingOrder();
            order->NextSortingOrder();
        }
    }
    _zoomTween.Kill();
    _zoomTween = engine::DOScale(transform(), kZoom, kZoomTime).SetTarget(this);
}

void Cat::OnDeselected(engine::TouchController* select) {
    SelectableBehaviour::OnDeselected(select);
    if (engine::SortingGroup* g = _sortingGroup.get()) g->SetSortingLayerName("DeselectedItem");
    _zoomTween.Kill();
    _zoomTween = engine::DOScale(transform(), 1.0f, kZoomTime).SetTarget(this);
}

}  // namespace Games::GirlSuitcasePuzzle
