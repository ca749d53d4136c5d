/*
 * Checks the three scene lists once at start, then judges the layout at each release.
 */
#include "minigames/cooking-and-puzzles/DaughterWardrobe/DaughterWardrobeController.h"

#include "core/GameController.h"

namespace Games::DaughterWardrobe {

void DaughterWardrobeController::Start() {
    PuzzleController::Start();
    Games::Common::CheckItemList("DaughterWardrobe", "_items", _items);
    Games::Common::CheckItemList("DaughterWardrobe", "_greyConcepts", _greyConcepts);
    Games::Common::CheckItemList("DaughterWardrobe", "_orangeConcepts", _orangeConcepts);
}

void DaughterWardrobeController::OnItemSelected(bool isSelected) {
    // Until every piece is held the colour lists are not compared, so a half-filled wardrobe
    // cannot win.
    if (isSelected || !Games::Common::AllHolded(_items)) return;
    if (Games::Common::AtOneSlotIndex(_greyConcepts) && Games::Common::AtOneSlotIndex(_orangeConcepts))
        GameController::Instance()->GameWin();
}

}  // namespace Games::DaughterWardrobe
