#pragma once
// A crop sack: set on the cart it opens (its second look) and takes its own crops; once full it is tied
// shut again and shows its "done" label.
#include "kit/ChangeableItem.h"

namespace Games::HarvestPuzzle {

class Sack : public Common::ChangeableItem {
public:
    // Set in the scene
    engine::Ref<engine::GameObject> _doneTag;

    // Bound to the sack's box filling up.
    void Close();
};

}  // namespace Games::HarvestPuzzle
