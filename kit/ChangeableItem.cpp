/*
 * Swaps an item's sprite on pick-up, placement and drop, after the base class has handled the
 * event.
 */
#include "kit/ChangeableItem.h"

namespace Games::Common {

void ChangeableItem::Show(size_t look) {
    // Without a renderer or a sprite for this look, the current one stays.
    if (engine::SpriteRenderer* r = Renderer(); r && look < _sprites.size()) r->sprite = _sprites[look];
}

void ChangeableItem::OnSelected(engine::TouchController* select) {
    Item::OnSelected(select);
    if (_immediately) Show(1);
}

void ChangeableItem::OnHolded(SlotData* slot) {
    Item::OnHolded(slot);
    if (!_immediately) Show(1);
}

void ChangeableItem::OnDropped() {
    Item::OnDropped();
    Show(0);
}

}  // namespace Games::Common
