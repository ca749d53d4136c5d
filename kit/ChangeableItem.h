#pragma once
// An item with a second look: shown once it is placed (or from pick-up when `_immediately`), and back to
// the first look when it is dropped.
#include "kit/Item.h"

namespace Games::Common {

class ChangeableItem : public Item {
public:
    // Set in the scene
    std::vector<std::shared_ptr<engine::Sprite>> _sprites;  // [0] idle, [1] changed
    bool _immediately = false;

    using Item::OnSelected;
    void OnSelected(engine::TouchController* select) override;
    void OnHolded(SlotData* slot) override;
    void OnDropped() override;

private:
    void Show(size_t look);
};

}  // namespace Games::Common
