#pragma once
// Win rules the sorting levels share, read off their items' slots, and the subscriptions a controller keeps
// on its items' events.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "kit/Item.h"

namespace Games::Common {

using ItemList = std::vector<engine::Ref<Item>>;

// Every listed item sits in a box (an unset entry never does).
bool AllHolded(const ItemList& items);
// items[first, last) stand side by side in list order: all in the box of items[first], each one slot above
// the one before it. An empty range holds; an unset or loose item does not.
bool InSlotRun(const ItemList& items, size_t first, size_t last);
// Every listed item is held at the slot index of the first one, in whatever box.
bool AtOneSlotIndex(const ItemList& items);
// Logs one line per unset entry of the scene list `field`, naming the level; false when there is any.
bool CheckItemList(const char* level, const char* field, const ItemList& items);

// A controller's handlers on its items' events, removed together.
class ItemListeners {
public:
    ~ItemListeners() { Clear(); }
    void OnHolded(const ItemList& items, const engine::Object* owner,
                  std::function<void(const SlotData&)> fn);
    void OnSelected(const ItemList& items, const engine::Object* owner, std::function<void(bool)> fn);
    void Clear();

private:
    struct Token {
        engine::Ref<Item> item;
        int token;
        bool holded;
    };
    std::vector<Token> _tokens;
};

}  // namespace Games::Common
