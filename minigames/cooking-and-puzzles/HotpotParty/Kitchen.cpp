/*
 * Lights the stove by swapping its lamp's sprite on selection, and turns its touch on or off.
 */
#include "minigames/cooking-and-puzzles/HotpotParty/Kitchen.h"

namespace Games::HotpotParty {

void Kitchen::OnSelected() {
    SelectableItem::OnSelected();
    if (engine::SpriteRenderer* light = _lightSR.get()) light->sprite = _onSprite;
}

void Kitchen::EnableClick(bool enabled) {
    // Each part is looked up on the object when its stored reference is empty, and skipped if
    // there is none.
    if (auto* collider = _collider ? _collider.get() : GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
    if (auto* selectable = _selectable ? _selectable.get() : GetComponent<engine::FingerSelectable>())
        selectable->SetEnabled(enabled);
}

}  // namespace Games::HotpotParty
