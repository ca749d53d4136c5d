/*
 * Swaps a box between its open and closed objects, and can lock the items inside it.
 */
#include "kit/CloseableBox.h"

#include "kit/Item.h"

namespace Games::Common {

// Does not look at the current state, so a repeated call asks for the sound again.
void CloseableBox::Open() {
    PlayKitSound(_openedSfx);
    _isClosed = false;
    if (_openObj) _openObj->SetActive(true);
    if (_closeObj) _closeObj->SetActive(false);
}

void CloseableBox::Close() {
    PlayKitSound(_closedSfx);
    _isClosed = true;
    if (_openObj) _openObj->SetActive(false);
    if (_closeObj) _closeObj->SetActive(true);
}

void CloseableBox::DisableSelectChild() {
    std::vector<Item*> items;
    TryGetItem(items);
    for (Item* item : items) item->EnableSelectable(false, false);
}

}  // namespace Games::Common
