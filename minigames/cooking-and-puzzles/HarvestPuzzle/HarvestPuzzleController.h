#pragma once
// The harvest: six kinds of crops, each kind picked up only once its sack is open on the cart; the level
// is won on the placement of the last loose crop.
#include <map>
#include <vector>

#include "core/LevelController.h"
#include "kit/Item.h"
#include "kit/SlotData.h"

namespace Games::HarvestPuzzle {

class HarvestPuzzleController : public LevelController {
public:
    // Set in the scene
    std::vector<engine::Ref<Common::Item>> _kohlrabiItems;
    std::vector<engine::Ref<Common::Item>> _carrotItems;
    std::vector<engine::Ref<Common::Item>> _eggplantItems;
    std::vector<engine::Ref<Common::Item>> _cabbageItems;
    std::vector<engine::Ref<Common::Item>> _vineItems;
    std::vector<engine::Ref<Common::Item>> _pumpkinItems;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Bound in the scene to a sack being opened: the crops of group `index` (0 kohlrabi … 5 pumpkin) can
    // be picked up from now on.
    void OpenSack(int index);

private:
    void OnItemHolded(const Common::SlotData& slot);
    std::map<int, std::vector<engine::Ref<Common::Item>>*> _itemsDict;
};

}  // namespace Games::HarvestPuzzle
