#pragma once
// The draggable piece of the slot model. Picked up, it rises to the held draw layer, leaves its parent
// and grows a little; released, it looks for a slot box under the drop point and either settles into the
// slot the box gives it or falls back to its loose pose. The finger drag is the DragTranslate beside it.
#include <memory>
#include <string>
#include <vector>

#include "core/ExecutionOrder.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sorting.h"
#include "engine/tween/Tween.h"
#include "kit/SelectableItem.h"
#include "kit/SlotData.h"

namespace Games::Common {

class ItemBox;
class DragTranslate;

class Item : public SelectableItem {
public:
    // Set in the scene
    engine::Ref<ItemBox> currentBox;  // the box holding it (set by the box at its start for placed items)
    std::string _boxId;
    std::vector<int> _indexSlots;
    bool _isHolded = false;  // starts inside a box
    bool _updateSortingOrder = true;
    bool _sortAtTop = false;
    bool _useSlotSortingOrder = false;
    std::string _defaultSortingLayer = "Item";
    std::string _deselectedSortingLayer = "DeselectedItem";
    std::string _selectedSortingLayer = "SelectedItem";
    float _selectedAngle = 0.0f;
    int _childType = 0;  // order above a box that is itself an item
    float _scaleFactor = 1.2f;
    bool _backToBeginState = false;
    bool _backToCurrent = false;
    bool _deselectableWhenHolded = false;
    bool _hideWhenHolded = false;
    bool _isSnapWhenHolded = false;
    bool _ignoreCheckBoxId = false;
    bool _isBottomPivot = false;  // pinned above the finger: the drop point is taken back at the finger
    std::shared_ptr<engine::AudioClip> _holdedSfx;
    bool _isFullRequired = false;
    engine::Ref<engine::SpriteRenderer> _renderer;  // unset: the object's own
    float _animSelectDuration = 0.3f;
    float _animDropDuration = 0.3f;
    float _animHoldDuration = 0.3f;

    // Raised once the item has settled in a slot.
    engine::Event<const SlotData&> onHolded;

    const std::string& BoxId() const { return _boxId; }
    const std::vector<int>& IndexSlots() const { return _indexSlots; }
    engine::SpriteRenderer* Renderer() const { return _renderer.get(); }
    bool IsHolded() const { return _isHolded; }

    int ExecutionOrder() const override { return ExecutionOrder::Item; }
    void Start() override;
    using SelectableItem::OnDeselected;
    using SelectableItem::OnSelected;
    void OnSelected(engine::TouchController* select) override;
    void OnDeselected(engine::TouchController* select) override;

    virtual void OnHolded(SlotData* slot);
    virtual void OnDropped();

    // Tweens back to the start pose; box, parent and draw order stay as they are.
    void OnBack();
    void EnableSelectable(bool enabled, bool useCollider);
    SlotData* CurrentSlot() const;
    // The slot's index in its box; 0 when loose, -1 when the box holds no record of it.
    int CurrentIndex() const;
    bool IsOverlapOther(const Item* other) const;
    // A new tilt of 10 to 30 degrees either way for the next drop or back tween.
    void RandomStartRotation();
    void UpdateStartPos(engine::Vector3 pos) { _startPosition = pos; }
    void UpdateSortingOrder(bool isSelected, engine::Transform* box);

protected:
    engine::Ref<engine::SortingGroup> _sortingGroup;
    engine::Ref<DragTranslate> _draggable;
    engine::Ref<engine::Transform> _parent;
    engine::Vector3 _startPosition;
    engine::Vector3 _startRotation;
    engine::Vector3 _startSize = engine::Vector3::one();
    engine::Sequence _sequence;

private:
    // Its own box (an item that carries one) when that box is not full yet.
    bool CarriesUnfilledBox() const;
    ItemBox* FindBoxAt(engine::Vector2 point);
    void SetSorting(const std::string& layer, const int* order);
};

}  // namespace Games::Common
