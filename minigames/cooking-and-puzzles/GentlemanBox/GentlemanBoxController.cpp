/*
 * Checks for the win each time an accessory is let go: the earrings are picked out of the full
 * list on enabling, and their pairing is tested before everything is required to be packed.
 */
#include "minigames/cooking-and-puzzles/GentlemanBox/GentlemanBoxController.h"

#include <cstdlib>

#include "core/GameController.h"

namespace Games::GentlemanBox {

void GentlemanBoxController::Start() {
    LevelController::Start();
    Games::Common::CheckItemList("GentlemanBox", "_items", _items);
}

void GentlemanBoxController::OnEnable() {
    LevelController::OnEnable();
    // Emptied first, or enabling again would list each earring twice and break the pairs.
    _earringItems.clear();
    for (const auto& item : _items)
        if (item && item->BoxId() == kEarringBoxId) _earringItems.push_back(item);
    _listeners.OnSelected(_items, this, [this](bool isSelected) { OnItemSelected(isSelected); });
}

void GentlemanBoxController::OnDisable() {
    LevelController::OnDisable();
    _listeners.Clear();
}

// Either order will do: slots 3 and 2 differ by 1 and pass, slots 1 and 3 differ by 2 and fail.
bool GentlemanBoxController::EarringsPaired() const {
    for (size_t i = 0; i + 1 < _earringItems.size(); i += 2) {
        const Games::Common::Item* a = _earringItems[i].get();
        const Games::Common::Item* b = _earringItems[i + 1].get();
        if (!a || !b || std::abs(a->CurrentIndex() - b->CurrentIndex()) != 1) return false;
    }
    return true;
}

void GentlemanBoxController::OnItemSelected(bool isSelected) {
    if (isSelected || !EarringsPaired()) return;
    if (Games::Common::AllHolded(_items)) GameController::Instance()->GameWin();
}

}  // namespace Games::GentlemanBox
