#pragma once
// Putting the girl's clothes away: won on the release that leaves every piece in a cabinet with the grey
// pieces all at one shelf position and the orange pieces all at one, in whichever cabinets.
#include "kit/ItemRules.h"
#include "kit/PuzzleController.h"

namespace Games::DaughterWardrobe {

class DaughterWardrobeController : public PuzzleController {
public:
    // Set in the scene
    Games::Common::ItemList _greyConcepts;
    Games::Common::ItemList _orangeConcepts;

    void Start() override;
    void OnItemSelected(bool isSelected) override;
};

}  // namespace Games::DaughterWardrobe
