#pragma once
// An item that leaves its box as soon as it is picked up and, released outside any slot, flies on in the
// direction it was dragged and disappears.
#include "kit/Item.h"

namespace Games::Common {

class ThrowableItem : public Item {
public:
    // Set in the scene
    std::shared_ptr<engine::AudioClip> _throwSfx;

    using Item::OnSelected;
    void OnSelected(engine::TouchController* select) override;
    void OnDropped() override;

private:
    void LeaveBox();
    engine::Vector3 _startPos;  // world position at pick-up
};

}  // namespace Games::Common
