/*
 * Slides the box out once it accepts the jewelry and back in on Show(), with _isReturned splitting
 * the two phases: before it is set an accepted item is locked and sends the box away, afterwards
 * it does neither.
 */
#include "minigames/care/NavelCleaning/JewelryBox.h"

#include "engine/input/FingerSelectable.h"
#include "engine/tween/TransformTweens.h"

namespace Games::NavelCleaning {

bool JewelryBox::TryAddItem(Common::Item* item, Common::SlotData*& slotData) {
    bool accepted = ItemBox::TryAddItem(item, slotData);
    if (accepted && !_isReturned) {
        // It stays in the box until the box comes back.
        if (auto* selectable = item->GetComponent<engine::FingerSelectable>()) selectable->SetEnabled(false);
        engine::DelayedCall(0.5f, [this] { Hide(); }, true).SetTarget(this);
        onHolded.Invoke();
    }
    return accepted;
}

void JewelryBox::Hide() {
    // Covers the delayed call above, which may come due after the box has returned.
    if (_isReturned) return;
    // Two live slides would pull the same position two ways.
    _slide.Kill();
    _slide = engine::DOLocalMove(transform(), _hidePos, _hideDuration)
                 .SetEase(engine::EaseType::InQuad)
                 .OnComplete([this] { onHided.Invoke(); })
                 .SetTarget(this);
}

void JewelryBox::Show() {
    std::vector<Common::Item*> items;
    TryGetItem(items);
    for (Common::Item* item : items)
        if (auto* selectable = item->GetComponent<engine::FingerSelectable>()) selectable->SetEnabled(true);
    _isReturned = true;
    _slide.Kill();
    _slide = engine::DOLocalMove(transform(), _showPos, _showDuration).SetTarget(this);
}

}  // namespace Games::NavelCleaning
