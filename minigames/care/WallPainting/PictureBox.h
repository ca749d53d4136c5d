#pragma once
// The hook the picture hangs on. Its slot 0 is the straight pose, slots 1 and 2 are crooked: the picture
// hangs straight only when every flower is already in place, otherwise crooked in one of the two at random.
#include <vector>

#include "kit/Item.h"
#include "kit/ItemBox.h"

namespace Games::WallPainting {

class PictureBox : public Common::ItemBox {
public:
    static constexpr int kStraightSlot = 0;

    // Set in the scene
    std::vector<engine::Ref<Common::Item>> _flowerItems;

    void Start() override;
    // Replaces the kit's slot rules: any picture dropped on the hook is taken, into the slot above.
    bool TryAddItem(Common::Item* item, Common::SlotData*& slotData) override;

private:
    bool AllFlowersPlaced() const;
};

}  // namespace Games::WallPainting
