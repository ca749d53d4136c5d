#include "minigames/care/StoveCleaning/StoveBox.h"

#include <vector>

#include "kit/Item.h"
#include "kit/SceneValue.h"

namespace Games::StoveCleaning {

bool StoveBox::TryAddItem(Games::Common::Item* item, Games::Common::SlotData*& slotData) {
    slotData = nullptr;
    if (!item) return false;
    if (item->IndexSlots().empty()) {
        // The order is read off the thing's first allowed slot: without one it has no place here.
        Games::Common::ReportBadSceneValue(item, item->gameObject()->name() + " has no allowed slot for " + id);
        return false;
    }
    const int a = item->IndexSlots().front();
    if (a > 0) {
        // Whatever sits in the slot before it: only whether it is taken counts.
        std::vector<Games::Common::Item*> held;
        TryGetItem(held);
        bool before = false;
        for (Games::Common::Item* other : held)
            if (GetIndex(other) == a - 1) before = true;
        if (!before) return false;
    }
    return ItemBox::TryAddItem(item, slotData);
}

}  // namespace Games::StoveCleaning
