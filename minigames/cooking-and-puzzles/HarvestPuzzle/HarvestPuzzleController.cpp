/*
 * Opens crops for picking one group at a time and wins once every crop is placed. Awake builds the
 * index from group number to list, which the subscriptions, OpenSack and the win check all walk,
 * so it must run first.
 */
#include "minigames/cooking-and-puzzles/HarvestPuzzle/HarvestPuzzleController.h"

#include <string>

#include "core/GameController.h"
#include "kit/SceneValue.h"

namespace Games::HarvestPuzzle {

void HarvestPuzzleController::Awake() {
    LevelController::Awake();
    // Holds pointers to the member lists, not copies, so crops added to a list later are still
    // seen through the map.
    _itemsDict = {{0, &_kohlrabiItems}, {1, &_carrotItems}, {2, &_eggplantItems},
                  {3, &_cabbageItems},  {4, &_vineItems},   {5, &_pumpkinItems}};
}

void HarvestPuzzleController::OnEnable() {
    LevelController::OnEnable();
    for (auto& [group, items] : _itemsDict)
        for (auto& item : *items)
            if (Common::Item* i = item.get()) i->onHolded.Add(this, &HarvestPuzzleController::OnItemHolded);
}

void HarvestPuzzleController::OnDisable() {
    LevelController::OnDisable();
    for (auto& [group, items] : _itemsDict)
        for (auto& item : *items)
            if (Common::Item* i = item.get())
                i->onHolded.Remove(this, &HarvestPuzzleController::OnItemHolded);
}

void HarvestPuzzleController::OpenSack(int index) {
    auto it = _itemsDict.find(index);
    if (it == _itemsDict.end()) {
        Common::ReportBadSceneValue(this, "HarvestPuzzle: OpenSack(" + std::to_string(index) +
                                              ") names no crop group (0 to 5); nothing opened");
        return;
    }
    for (auto& item : *it->second)
        if (Common::Item* i = item.get()) i->EnableSelectable(true, true);
}

void HarvestPuzzleController::OnItemHolded(const Common::SlotData&) {
    // Runs on each placement and stops at the first crop still loose. Empty references are
    // skipped, so they do not hold back the win.
    for (auto& [group, items] : _itemsDict)
        for (auto& item : *items)
            if (Common::Item* i = item.get(); i && !i->IsHolded()) return;
    GameController::Instance()->GameWin();
}

}  // namespace Games::HarvestPuzzle
