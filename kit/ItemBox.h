#pragma once
// A slot box: an ordered list of slots that items are dropped into. An item released over a box with its
// own id asks TryAddItem for a slot; the box decides whether it may enter and where, records it and
// announces the placement, and the item then settles itself into the slot. Mini-game boxes override
// TryAddItem (their own condition first, then the base), OnHolded and OnRemoved.
#include <string>
#include <vector>

#include "core/ExecutionOrder.h"
#include "engine/core/Core.h"
#include "kit/SlotData.h"

namespace Games::Common {

class Item;

class ItemBox : public engine::Component {
public:
    // Set in the scene
    std::string id;
    bool _checkOrder = false;       // an item allowed only slot i > 0 needs slot i - 1 taken first
    bool _itemSelf = false;         // the box is itself an item (a plate carried into another box)
    bool _checkItemPlaced = false;  // ... which accepts items only while it is placed
    bool _checkDistance = false;    // the drop must lie within _maxDistance of the chosen slot
    float _maxDistance = 1.0f;      // in the box's local units
    bool _canSwapItem = false;
    bool _isInfinityBox = false;  // takes anything into slot 0 and records nothing
    std::vector<SlotData> _slots;
    bool _isAutoFill = false;  // a new item takes the first free allowed slot, wherever it was dropped
    float _radiusAutoFindItems = 1.0f;
    int _layerItems = 0;
    engine::SceneEvent<> onFillFull;
    engine::SceneEvent<> onEmptied;
    engine::SceneEvent<> onWrong;
    engine::SceneEvent<int> onHolded;
    std::vector<engine::Ref<engine::GameObject>> _hints;  // one per slot, same indexes
    bool _isFindingItems = false;

    int ExecutionOrder() const override { return ExecutionOrder::ItemBox; }
    void Start() override;

    // True with the slot the item must settle in; false (slotData null) when refused.
    virtual bool TryAddItem(Item* item, SlotData*& slotData);
    virtual void OnHolded(int index);
    virtual void RemoveItem(Item* item);
    virtual void OnRemoved(int index) { (void)index; }

    bool IsFull() const;
    bool HasItem() const;
    bool IsItemSelf() const { return _itemSelf; }
    SlotData* GetSlot(const Item* item);
    int GetIndex(const Item* item) const;
    // The held items in slot order; false when there are none.
    bool TryGetItem(std::vector<Item*>& items) const;

    void SetActiveAutoFindItem(bool active) { _isFindingItems = active; }
    void TryFindItemsAround();
    void ShowHint(Item* item);
    void ShowHint() { ShowHint(nullptr); }
    void HideHint();

protected:
    // For boxes that choose the slot themselves: records the item in slot `index` (freeing the slot it
    // had in this box) with no rule and no event. False, recording nothing, for an index out of range.
    bool RecordItem(int index, Item* item);

private:
    bool Refuse(SlotData*& slotData);
    bool Take(int index, Item* item, SlotData*& slotData);
    // Allowed slot indexes of the item, nearest to its drop point first (ties keep list order).
    void NearestAllowed(const Item* item, std::vector<int>& out) const;
    float DistanceTo(const Item* item, int index) const;
    bool IsAllowed(const Item* item, int index) const;

    std::vector<engine::Ref<Item>> _itemDict;  // per slot: the item in it, or none
    std::vector<int> _candidates;              // reused by TryAddItem
};

}  // namespace Games::Common
