/*
 * Judges whether the items a level lists are held and how their slots relate, and ties one handler
 * to the events of a whole list. The three slot rules only read the items, and an unset or loose
 * entry they judge makes them answer false. ItemListeners stores each item beside the token its
 * event returned, and Clear walks those pairs to unsubscribe.
 */
#include "kit/ItemRules.h"

#include <algorithm>

#include "kit/ItemBox.h"

namespace Games::Common {

bool AllHolded(const ItemList& items) {
    // An empty list passes here, so a level whose list must not be empty needs CheckItemList as
    // well.
    return std::all_of(items.begin(), items.end(),
                       [](const engine::Ref<Item>& i) { return i && i->IsHolded(); });
}

bool InSlotRun(const ItemList& items, size_t first, size_t last) {
    // A last beyond the end is cut back: with 3 items, (1, 9) judges items 1 and 2.
    last = std::min(last, items.size());
    if (first >= last) return true;
    const Item* head = items[first].get();
    if (!head || !head->IsHolded() || !head->currentBox) return false;
    for (size_t k = first + 1; k < last; ++k) {
        const Item* item = items[k].get();
        // Not checked for null here, because the head check or the previous pass already did so.
        const Item* before = items[k - 1].get();
        if (!item || !item->IsHolded() || item->currentBox.get() != head->currentBox.get()) return false;
        if (item->CurrentIndex() != before->CurrentIndex() + 1) return false;
    }
    return true;
}

bool AtOneSlotIndex(const ItemList& items) {
    if (items.empty()) return true;
    const Item* head = items.front().get();
    if (!head || !head->IsHolded()) return false;
    return std::all_of(items.begin(), items.end(), [head](const engine::Ref<Item>& i) {
        return i && i->IsHolded() && i->CurrentIndex() == head->CurrentIndex();
    });
}

bool CheckItemList(const char* level, const char* field, const ItemList& items) {
    bool ok = true;
    if (items.empty()) {
        engine::Debug::LogError(std::string(level) + ": " + field + " is empty");
        return false;
    }
    for (size_t i = 0; i < items.size(); ++i)
        if (!items[i]) {
            engine::Debug::LogError(std::string(level) + ": " + field + "[" + std::to_string(i) +
                                    "] is not set");
            ok = false;
        }
    return ok;
}

void ItemListeners::OnHolded(const ItemList& items, const engine::Object* owner,
                             std::function<void(const SlotData&)> fn) {
    for (const auto& ref : items)
        if (Item* item = ref.get()) _tokens.push_back({ref, item->onHolded.Add(fn, owner), true});
}

void ItemListeners::OnSelected(const ItemList& items, const engine::Object* owner,
                               std::function<void(bool)> fn) {
    for (const auto& ref : items)
        if (Item* item = ref.get()) _tokens.push_back({ref, item->onSelected.Add(fn, owner), false});
}

void ItemListeners::Clear() {
    for (const Token& t : _tokens)
        if (Item* item = t.item.get()) {
            if (t.holded)
                item->onHolded.Remove(t.token);
            else
                item->onSelected.Remove(t.token);
        }
    // Emptying the list lets Clear run again, as the destructor does, without removing a token
    // twice.
    _tokens.clear();
}

}  // namespace Games::Common
