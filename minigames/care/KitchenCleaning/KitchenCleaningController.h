#pragma once
// The kitchen tidied in three stages: the utensils from the first carton onto their hooks, the kitchen
// things from the second into their places (the spatulas side by side), and the dishes from the tray
// washed under the tap and put away. The placement that leaves everything placed and clean wins.
#include <vector>

#include "core/LevelController.h"
#include "kit/Item.h"
#include "minigames/care/KitchenCleaning/CartonBox.h"
#include "minigames/care/KitchenCleaning/DishItem.h"
#include "minigames/care/KitchenCleaning/DishTray.h"
#include "minigames/care/KitchenCleaning/Sink.h"

namespace Games::KitchenCleaning {

class KitchenCleaningController : public LevelController {
public:
    // The box the spatulas go in, side by side.
    static constexpr const char* kSpatulaBoxId = "Spatula-Box_12";

    // Set in the scene
    engine::Ref<CartonBox> _hangerItemsBox, _kitchenItemsBox;
    engine::Ref<DishTray> _dishTray;
    engine::Ref<Sink> _sink;
    std::vector<engine::Ref<Common::Item>> _hangerItems;
    std::vector<engine::Ref<Common::Item>> _kitchenItems;
    std::vector<engine::Ref<DishItem>> _dishItems;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHangerItemHolded(const Common::SlotData& slot);
    void OnKitchenItemHolded(const Common::SlotData& slot);
    void OnDishItemHolded(const Common::SlotData& slot);
    bool AllKitchenItemsPlaced() const;
    bool AllDishesPlacedAndClean() const;
    // The spatulas in neighbouring slots, then the win.
    void CheckWin();
    void CheckScene() const;

    std::vector<engine::Ref<Common::Item>> _spatulaItems;
};

}  // namespace Games::KitchenCleaning
