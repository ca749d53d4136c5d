#include "minigames/cooking-and-puzzles/AfternoonTea/HintItem.h"

#include "minigames/cooking-and-puzzles/AfternoonTea/Tea.h"

namespace Games::AfternoonTea {

void HintItem::Awake() {
    _self = GetComponent<Common::Item>();
}

// The scene lists the items after the component is made, so the wiring waits for the start.
void HintItem::Start() {
    _started = true;
    OnEnable();
}

void HintItem::OnEnable() {
    if (!_started || _subscribed) return;
    _subscribed = true;
    ListenHolded(_items, _tokens, true, this, [this](const Common::SlotData& d) { OnItemHolded(d); });
}

void HintItem::OnDisable() {
    if (!_subscribed) return;
    _subscribed = false;
    ListenHolded(_items, _tokens, false, this, {});
}

void HintItem::OnItemHolded(const Common::SlotData&) {
    Common::Item* self = _self.get();
    if (self && self->IsHolded()) return;
    if (AllHeld(_items)) onHinted.Invoke();
}

}  // namespace Games::AfternoonTea
