/*
 * Puts the open state in front of the base box's own drop handling, so a refused drop hands the
 * caller a null slot.
 */
#include "minigames/cooking-and-puzzles/DaughterWardrobe/CabinetBox.h"

namespace Games::DaughterWardrobe {

bool CabinetBox::TryAddItem(Games::Common::Item* item, Games::Common::SlotData*& slotData) {
    if (IsClosed()) {
        slotData = nullptr;
        return false;
    }
    return CloseableBox::TryAddItem(item, slotData);
}

void CabinetBox::OnSelected() {
    if (IsFull()) return;
    if (IsClosed())
        Open();
    else
        Close();
}

}  // namespace Games::DaughterWardrobe
