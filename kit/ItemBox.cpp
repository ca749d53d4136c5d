/*
 * Keeps one record per slot in _itemDict and decides which slot an arriving item gets. TryAddItem
 * filters by room, id and allowed slots, then chooses by fill order, distance or swapping, and
 * hands back a pointer to the slot. It records the item but leaves its currentBox and its settling
 * to the caller, who sets the box first and then calls the item's OnHolded. Items that are pushed
 * or swapped are already in this box, so they are settled from here. Refusals go through Refuse,
 * which raises onWrong.
 */
#include "kit/ItemBox.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "kit/Item.h"

namespace Games::Common {

void ItemBox::Start() {
    Component::Start();
    _itemDict.assign(_slots.size(), nullptr);
    if (_itemSelf) return;
    // The scene places items inside by hierarchy order: the k-th item (of any id) sits in slot k.
    std::vector<Item*> items = GetComponentsInChildren<Item>();
    for (size_t k = 0; k < items.size(); ++k) {
        Item* item = items[k];
        // Skipped items still use up an index: with ids a, b, a in a box of id a, the third item
        // gets slot 2 and slot 1 stays empty.
        if (item->BoxId() != id) continue;
        if (k >= _slots.size()) {
            engine::Debug::LogError("ItemBox: an item placed in the scene has no slot of its own", item);
            continue;
        }
        item->currentBox = this;
        _itemDict[k] = item;
    }
}

// True for an empty list, so a box without slots, or one asked before its records exist, counts as
// full.
bool ItemBox::IsFull() const {
    return std::all_of(_itemDict.begin(), _itemDict.end(), [](const engine::Ref<Item>& i) { return i; });
}

bool ItemBox::HasItem() const {
    return std::any_of(_itemDict.begin(), _itemDict.end(), [](const engine::Ref<Item>& i) { return i; });
}

int ItemBox::GetIndex(const Item* item) const {
    if (!item) return -1;
    for (size_t i = 0; i < _itemDict.size(); ++i)
        if (_itemDict[i].get() == item) return static_cast<int>(i);
    return -1;
}

// The pointer leads into the box's own slot list and is good only while that list is unchanged.
SlotData* ItemBox::GetSlot(const Item* item) {
    int index = GetIndex(item);
    return index < 0 ? nullptr : &_slots[static_cast<size_t>(index)];
}

bool ItemBox::TryGetItem(std::vector<Item*>& items) const {
    items.clear();
    for (const auto& i : _itemDict)
        if (i) items.push_back(i.get());
    return !items.empty();
}

// An empty list of indices allows no slot at all.
bool ItemBox::IsAllowed(const Item* item, int index) const {
    const std::vector<int>& allowed = item->IndexSlots();
    return std::find(allowed.begin(), allowed.end(), index) != allowed.end();
}

// Measured in the box's local space, so _maxDistance scales with the box: at scale 2, one world
// unit counts as 0.5.
float ItemBox::DistanceTo(const Item* item, int index) const {
    engine::Vector3 local = transform()->InverseTransformPoint(item->transform()->position());
    return engine::Vector3::Distance(local, _slots[static_cast<size_t>(index)].position);
}

void ItemBox::NearestAllowed(const Item* item, std::vector<int>& out) const {
    out.clear();
    for (size_t i = 0; i < _slots.size(); ++i)
        if (IsAllowed(item, static_cast<int>(i))) out.push_back(static_cast<int>(i));
    // Stable, so the lower index wins between equally near slots.
    std::stable_sort(out.begin(), out.end(),
                     [&](int a, int b) { return DistanceTo(item, a) < DistanceTo(item, b); });
}

bool ItemBox::Refuse(SlotData*& slotData) {
    slotData = nullptr;
    onWrong.Invoke();
    return false;
}

// Records the item in the slot and announces it.
bool ItemBox::Take(int index, Item* item, SlotData*& slotData) {
    _itemDict[static_cast<size_t>(index)] = item;
    // The record is already written when listeners hear of it, but the item's currentBox may still
    // be its old box, because the caller sets it after this returns.
    OnHolded(index);
    if (IsFull()) onFillFull.Invoke();
    slotData = &_slots[static_cast<size_t>(index)];
    return true;
}

bool ItemBox::TryAddItem(Item* item, SlotData*& slotData) {
    slotData = nullptr;
    if (!item) return false;
    // Asked before its start, or after the scene changed its slots: one record per slot, always.
    if (_itemDict.size() != _slots.size()) _itemDict.resize(_slots.size());
    int own = GetIndex(item);
    // A full box still answers an item it already holds, or one that may swap.
    bool roomy = !IsFull() || _canSwapItem || own >= 0;
    Item* self = _itemSelf && _checkItemPlaced ? GetComponent<Item>() : nullptr;
    // With _checkItemPlaced, a box that is itself an item takes nothing until it has settled in a
    // slot.
    bool placed = !_itemSelf || !_checkItemPlaced || (self && self->IsHolded());
    if (!roomy || !placed) return Refuse(slotData);

    // Gives slot 0 without comparing ids, recording the item or raising onHolded.
    if (_isInfinityBox) {
        if (_slots.empty()) return Refuse(slotData);
        slotData = &_slots[0];
        return true;
    }
    if (item->BoxId() != id) return Refuse(slotData);

    std::vector<int>& nearest = _candidates;
    NearestAllowed(item, nearest);
    auto isEmpty = [&](int i) { return !_itemDict[static_cast<size_t>(i)]; };
    auto within = [&](int i) { return DistanceTo(item, i) <= _maxDistance; };

    if (own >= 0) {
        if (!_canSwapItem) {
            if (_checkDistance) {
                if (std::none_of(nearest.begin(), nearest.end(), within)) return Refuse(slotData);
                // Finds the nearest slot that is free or its own. With slot 1 taken at 0.2, slot 2
                // free at 0.5, its own slot 0 at 0.9 and a limit of 1, the item moves to slot 2.
                // Were its own slot nearer than slot 2, it would stay.
                auto it = std::find_if(nearest.begin(), nearest.end(),
                                       [&](int i) { return isEmpty(i) || i == own; });
                if (it != nearest.end() && *it != own && within(*it)) {
                    _itemDict[static_cast<size_t>(own)] = nullptr;
                    _itemDict[static_cast<size_t>(*it)] = item;
                    OnHolded(*it);
                    slotData = &_slots[static_cast<size_t>(*it)];
                    return true;
                }
            }
            slotData = &_slots[static_cast<size_t>(own)];
            return true;
        }
        if (nearest.empty()) return Refuse(slotData);
        int target = nearest.front();
        if (_checkDistance && !within(target)) return Refuse(slotData);
        if (target != own) {
            Item* other = _itemDict[static_cast<size_t>(target)].get();
            // Both records change before the other item is told, so it finds its new slot when it
            // updates its sorting. If the target was free, other is null and the old slot becomes
            // empty.
            _itemDict[static_cast<size_t>(target)] = item;
            _itemDict[static_cast<size_t>(own)] = other;
            if (other) {
                other->OnHolded(&_slots[static_cast<size_t>(own)]);
                OnHolded(target);
                if (IsFull()) onFillFull.Invoke();
            } else {
                OnHolded(target);
            }
        } else {
            OnHolded(own);
        }
        slotData = &_slots[static_cast<size_t>(target)];
        return true;
    }

    // Also refuses an item with no allowed slot, since none_of is true for an empty list. Past
    // this point nearest has a free entry, which front() and the find_if below rely on.
    if (std::none_of(nearest.begin(), nearest.end(), isEmpty)) return Refuse(slotData);
    const std::vector<int>& allowed = item->IndexSlots();
    // An item that fits only slot 2 has to wait until slot 1 is filled; slot 0 needs nothing
    // before it.
    if (_checkOrder && allowed.size() == 1 && allowed[0] > 0 && isEmpty(allowed[0] - 1))
        return Refuse(slotData);
    if (_isAutoFill) {
        // Takes the lowest free allowed index whatever the distance. One exists after the check
        // above, so swapping and distance are not reached with auto fill.
        for (size_t i = 0; i < _slots.size(); ++i)
            if (IsAllowed(item, static_cast<int>(i)) && isEmpty(static_cast<int>(i)))
                return Take(static_cast<int>(i), item, slotData);
    }
    if (_canSwapItem) {
        int b = nearest.front();
        Item* other = _itemDict[static_cast<size_t>(b)].get();
        if (other && item->IsOverlapOther(other)) {
            // The lower neighbour is tried first: for slot 1 with 0 and 2 both free, the other
            // item goes to 0. With neither free, the new item falls through to its nearest free
            // slot.
            int to = -1;
            if (b - 1 >= 0 && isEmpty(b - 1))
                to = b - 1;
            else if (b + 1 < static_cast<int>(_slots.size()) && isEmpty(b + 1))
                to = b + 1;
            if (to >= 0) {
                // The item it lands on is pushed aside into the free neighbour. Both moves are recorded
                // before anyone hears of them, so the pushed item already answers its new slot.
                _itemDict[static_cast<size_t>(to)] = other;
                _itemDict[static_cast<size_t>(b)] = item;
                other->OnHolded(&_slots[static_cast<size_t>(to)]);
                return Take(b, item, slotData);
            }
        }
    }
    int target = *std::find_if(nearest.begin(), nearest.end(), isEmpty);
    if (_checkDistance && !within(target)) return Refuse(slotData);
    return Take(target, item, slotData);
}

// Writes the record without raising events or touching the item. The item leaves its former slot,
// and whatever was recorded at the index is replaced.
bool ItemBox::RecordItem(int index, Item* item) {
    if (!item || index < 0 || index >= static_cast<int>(_slots.size())) return false;
    if (_itemDict.size() != _slots.size()) _itemDict.resize(_slots.size());
    int own = GetIndex(item);
    if (own >= 0) _itemDict[static_cast<size_t>(own)] = nullptr;
    _itemDict[static_cast<size_t>(index)] = item;
    return true;
}

void ItemBox::OnHolded(int index) {
    onHolded.Invoke(index);
}

void ItemBox::RemoveItem(Item* item) {
    int index = GetIndex(item);
    if (index < 0) return;
    // Cleared before the notifications, so listeners find the slot free. An item without a record
    // raises none.
    _itemDict[static_cast<size_t>(index)] = nullptr;
    OnRemoved(index);
    if (!HasItem()) onEmptied.Invoke();
}

void ItemBox::TryFindItemsAround() {
    if (!_isFindingItems || IsFull()) return;
    engine::Vector3 p = transform()->position();
    std::vector<engine::Collider2D*> hits =
        engine::Physics2D::OverlapCircleAll({p.x, p.y}, _radiusAutoFindItems, _layerItems);
    for (engine::Collider2D* hit : hits) {
        auto* item = hit->GetComponent<Item>();
        if (!item || item->BoxId() != id || item->IsHolded()) continue;
        SlotData* slot = nullptr;
        if (TryAddItem(item, slot)) {
            // Must precede OnHolded, which parents the item to currentBox and reads its slot from
            // there.
            item->currentBox = this;
            item->OnHolded(slot);
        }
    }
}

void ItemBox::ShowHint(Item* item) {
    // Needs a hint entry for each slot, otherwise none are shown. A null item lights the hints of
    // all free slots.
    if (_hints.empty() || _slots.empty() || _hints.size() < _slots.size()) return;
    for (size_t i = 0; i < _slots.size(); ++i) {
        if (i < _itemDict.size() && _itemDict[i]) continue;
        if (item && !IsAllowed(item, static_cast<int>(i))) continue;
        if (engine::GameObject* hint = _hints[i].get()) hint->SetActive(true);
    }
}

void ItemBox::HideHint() {
    for (auto& hint : _hints)
        if (hint) hint->SetActive(false);
}

}  // namespace Games::Common
