#pragma once
// Sorting the kitchen: the first half of the listed things must stand side by side, in list order, in one
// box, and the second half likewise; the placement that completes both wins. Things let go elsewhere fall
// onto the counter, between two walls at the screen's edges.
#include "core/LevelController.h"
#include "kit/ItemRules.h"

namespace Games::KitchenSorting {

class KitchenSortingController : public LevelController {
public:
    // Set in the scene
    engine::Ref<engine::Transform> _left, _right, _bottom;  // the physics area's walls and floor
    Games::Common::ItemList _kitchenItems;                  // in the order the win rule reads

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnItemHolded(const Games::Common::SlotData& slot);
    // Both halves in order, each in one box.
    bool IsSorted() const;

private:
    Games::Common::ItemListeners _listeners;
};

}  // namespace Games::KitchenSorting
