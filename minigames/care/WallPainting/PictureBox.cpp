/*
 * Chooses the pose for a dropped picture from the state of the flowers and hands the matching slot
 * back to the caller. Start reports a box with too few slots, and TryAddItem then refuses each
 * drop instead of indexing past the end.
 */
#include "minigames/care/WallPainting/PictureBox.h"

#include <algorithm>
#include <string>

namespace Games::WallPainting {

void PictureBox::Start() {
    ItemBox::Start();
    if (_slots.size() < 3)
        engine::Debug::LogError("Wall painting (Level2): the picture box has " + std::to_string(_slots.size()) +
                                    " slots, it needs 3 (straight, two crooked); it takes no picture",
                                this);
}

bool PictureBox::AllFlowersPlaced() const {
    // A flower the scene lost counts as placed: it cannot be put up any more.
    return std::all_of(_flowerItems.begin(), _flowerItems.end(),
                       [](const engine::Ref<Common::Item>& f) { return !f || f->IsHolded(); });
}

bool PictureBox::TryAddItem(Common::Item* item, Common::SlotData*& slotData) {
    slotData = nullptr;
    if (_slots.size() < 3) return false;
    // The upper bound is exclusive, so the draw gives 1 or 2. An empty flower list counts as all
    // placed and gives slot 0.
    int index = AllFlowersPlaced() ? kStraightSlot : engine::Random::Range(1, 3);
    if (!RecordItem(index, item)) return false;
    slotData = &_slots[static_cast<size_t>(index)];
    return true;
}

}  // namespace Games::WallPainting
