/*
 * Gives the kit's closeable box a round trip: Close slides it out of view and raises onHided, and
 * Show brings it back open. _isReturned separates the two phases: before it is set, accepted
 * earrings are locked in; afterwards Close does nothing.
 */
#include "minigames/care/CleanEar/EarringBox.h"

#include <vector>

#include "engine/input/FingerSelectable.h"
#include "engine/tween/TransformTweens.h"
#include "kit/Item.h"

using namespace engine;

namespace Games::CleanEar {

namespace {
void SetSelectable(Common::Item* item, bool on) {
    if (auto* selectable = item->GetComponent<FingerSelectable>()) selectable->SetEnabled(on);
}
}  // namespace

void EarringBox::Start() {
    CloseableBox::Start();
    // Show slides back to this place, so Start must run first.
    _startPos = transform()->localPosition();
}

bool EarringBox::TryAddItem(Common::Item* item, Common::SlotData*& slotData) {
    bool accepted = CloseableBox::TryAddItem(item, slotData);
    // Kept in the box while it is away.
    if (accepted && !_isReturned) SetSelectable(item, false);
    return accepted;
}

void EarringBox::RemoveItem(Common::Item* item) {
    // Asked before the base call, so removing an item the box does not hold cannot raise
    // onEmptied.
    bool had = GetIndex(item) >= 0;
    CloseableBox::RemoveItem(item);
    if (had && !HasItem()) onEmptied.Invoke();
}

void EarringBox::Close() {
    if (_isReturned) return;
    CloseableBox::Close();
    DOLocalMove(transform(), _hidePos, _duration)
        .SetDelay(_delay)
        .SetEase(EaseType::InQuad)
        .OnComplete([this] { onHided.Invoke(); });
}

void EarringBox::Show() {
    Open();
    std::vector<Common::Item*> items;
    TryGetItem(items);
    for (Common::Item* item : items) SetSelectable(item, true);
    _isReturned = true;
    DOLocalMove(transform(), _startPos, _duration);
}

}  // namespace Games::CleanEar
