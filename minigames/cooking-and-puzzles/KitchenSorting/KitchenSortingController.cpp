/*
 * Places the walls and floor once at the start, then judges the whole arrangement again at each
 * placement. The item listeners live from OnEnable to OnDisable; their callback asks IsSorted,
 * which reads the order of the list itself.
 */
#include "minigames/cooking-and-puzzles/KitchenSorting/KitchenSortingController.h"

#include "core/GameController.h"
#include "engine/render/Camera.h"

namespace Games::KitchenSorting {

void KitchenSortingController::Start() {
    LevelController::Start();
    Games::Common::CheckItemList("KitchenSorting", "_kitchenItems", _kitchenItems);
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Debug::LogError("KitchenSorting: no main camera to place the walls by", this);
        return;
    }
    // The walls stand at the screen's edges, the floor three units above its bottom, whatever its shape.
    engine::Vector3 v = camera->ScreenToWorldPoint({0, 0, 0});
    // The right wall mirrors the left one's x, so both meet the screen's edges only with the
    // camera centred on x = 0.
    if (auto* left = _left.get()) left->SetPosition({v.x, v.y, 0});
    if (auto* right = _right.get()) right->SetPosition({-v.x, v.y, 0});
    if (auto* bottom = _bottom.get()) bottom->SetPosition({0, v.y + 3, 0});
}

void KitchenSortingController::OnEnable() {
    LevelController::OnEnable();
    _listeners.OnHolded(_kitchenItems, this,
                        [this](const Games::Common::SlotData& slot) { OnItemHolded(slot); });
}

void KitchenSortingController::OnDisable() {
    LevelController::OnDisable();
    _listeners.Clear();
}

bool KitchenSortingController::IsSorted() const {
    if (!Games::Common::AllHolded(_kitchenItems)) return false;
    // With seven things h is 3, so indices 0 to 2 are one run and 3 to 6 the other.
    size_t n = _kitchenItems.size(), h = n / 2;
    return Games::Common::InSlotRun(_kitchenItems, 0, h) && Games::Common::InSlotRun(_kitchenItems, h, n);
}

void KitchenSortingController::OnItemHolded(const Games::Common::SlotData&) {
    if (IsSorted()) GameController::Instance()->GameWin();
}

}  // namespace Games::KitchenSorting
