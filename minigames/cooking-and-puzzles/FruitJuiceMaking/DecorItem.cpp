/*
 * Extends the changeable item so that being placed also activates the decoration's cover object.
 */
#include "minigames/cooking-and-puzzles/FruitJuiceMaking/DecorItem.h"

namespace Games::FruitJuiceMaking {

void DecorItem::OnHolded(Games::Common::SlotData* slot) {
    ChangeableItem::OnHolded(slot);
    if (engine::GameObject* cover = _cover.get()) cover->SetActive(true);
}

}  // namespace Games::FruitJuiceMaking
