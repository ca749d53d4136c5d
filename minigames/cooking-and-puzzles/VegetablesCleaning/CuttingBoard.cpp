/*
 * Adds the board's entry conditions in front of ItemBox and passes the arrival on. TryAddItem
 * refuses an item or leaves the slot choice to the base class; once an item is held, OnHolded
 * calls the vegetable's OnBoard, which prepares it for peeling or cutting.
 */
#include "minigames/cooking-and-puzzles/VegetablesCleaning/CuttingBoard.h"

#include <vector>

#include "minigames/cooking-and-puzzles/VegetablesCleaning/Vegetable.h"
#include "minigames/cooking-and-puzzles/VegetablesCleaning/VegetablesCleaningController.h"

using namespace engine;

namespace Games::VegetablesCleaning {

void CuttingBoard::Start() {
    ItemBox::Start();
    _controller = FindObjectOfType<VegetablesCleaningController>();
}

bool CuttingBoard::TryAddItem(Common::Item* item, Common::SlotData*& slotData) {
    const VegetablesCleaningController* controller = _controller.get();
    auto* vegetable = dynamic_cast<Vegetable*>(item);
    bool waiting = controller && controller->HasItem();
    // Only vegetables are tested for washing; other items are refused just for an occupied board
    // or a waiting controller.
    if (waiting || HasItem() || (vegetable && !vegetable->IsWashed())) {
        slotData = nullptr;
        return false;
    }
    return ItemBox::TryAddItem(item, slotData);
}

void CuttingBoard::OnHolded(int index) {
    ItemBox::OnHolded(index);
    std::vector<Common::Item*> items;
    if (!TryGetItem(items)) return;
    for (Common::Item* item : items)
        if (auto* vegetable = dynamic_cast<Vegetable*>(item); vegetable && GetIndex(item) == index)
            vegetable->OnBoard();
}

}  // namespace Games::VegetablesCleaning
