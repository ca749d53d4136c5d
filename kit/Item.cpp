/*
 * Moves an item between its loose pose and the slots of a box. OnSelected lifts it out of its
 * parent but keeps the box's record, so OnDeselected can offer it to the box under the drop point,
 * then to its current box, and otherwise let it fall through OnDropped. The box decides and
 * records in TryAddItem; OnHolded then does the visible settling and is also called by the box for
 * items it pushes aside. All pose tweens share _sequence, which is killed before a new one starts
 * so that two never drive the transform together.
 */
#include "kit/Item.h"

#include "core/SortingOrderController.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"
#include "kit/DragTranslate.h"
#include "kit/ICloseable.h"
#include "kit/ItemBox.h"

namespace Games::Common {

using engine::Vector3;

void Item::Start() {
    SelectableItem::Start();
    if (!_renderer) _renderer = GetComponent<engine::SpriteRenderer>();
    _sortingGroup = GetComponent<engine::SortingGroup>();
    _draggable = GetComponent<DragTranslate>();
    if (_isHolded) {
        // Placed by the scene: its box registered it, and a drop returns it to the default pose.
        if (!currentBox) engine::Debug::LogError("Something went wrong!", this);
        return;
    }
    // The loose pose is stored in the parent's local space, so OnDropped has to restore the parent
    // before it tweens to these values.
    engine::Transform* t = transform();
    _parent = t->parent();
    _startPosition = t->localPosition();
    _startRotation = t->localEulerAngles();
    _startSize = t->localScale();
}

void Item::OnSelected(engine::TouchController* select) {
    UpdateSortingOrder(true, nullptr);
    engine::Transform* t = transform();
    // Keeps the world pose. _isHolded and currentBox stay set during the drag, so the slot can
    // still be found at release.
    t->SetParent(nullptr, true);
    _sequence.Kill();
    _sequence = engine::DOTween::Sequence().SetTarget(this);
    _sequence.Join(engine::DOLocalRotate(t, {0, 0, _selectedAngle}, _animSelectDuration))
        .Join(engine::DOScale(t, _startSize * _scaleFactor, _animSelectDuration));
    SelectableItem::OnSelected(select);
}

bool Item::CarriesUnfilledBox() const {
    auto* own = GetComponent<ItemBox>();
    return own && !own->IsFull();
}

ItemBox* Item::FindBoxAt(engine::Vector2 point) {
    if (_ignoreCheckBoxId) {
        // This query returns a single collider, which could be the item's own, so that one is
        // switched off meanwhile. The id is not compared here, but TryAddItem still refuses a
        // different id unless the box is infinite.
        engine::Collider2D* own = _collider.get();
        if (own) own->SetEnabled(false);
        engine::Collider2D* hit = engine::Physics2D::OverlapPoint(point);
        if (own) own->SetEnabled(true);
        ItemBox* box = hit ? hit->GetComponent<ItemBox>() : nullptr;
        return box && box->enabled() ? box : nullptr;
    }
    for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll(point)) {
        // An item can carry a box itself and must not be dropped into its own.
        if (hit->gameObject() == gameObject()) continue;
        auto* box = hit->GetComponent<ItemBox>();
        if (box && box->enabled() && box->id == _boxId) return box;
    }
    return nullptr;
}

void Item::OnDeselected(engine::TouchController* select) {
    if (_isFullRequired && CarriesUnfilledBox()) {
        OnDropped();
    } else {
        Vector3 p = transform()->position();
        engine::Vector2 drop{p.x, p.y};
        // With the item at y 2 and an offset of 0.5, the box is looked for at y 1.5.
        if (_isBottomPivot && _draggable && _draggable->UsePivot()) drop.y -= _draggable->Offset().y;
        ItemBox* box = FindBoxAt(drop);
        SlotData* slot = nullptr;
        if (box && box->TryAddItem(this, slot)) {
            // The old box forgets the item only after the new one has accepted it. Within one box
            // TryAddItem has already moved the record, and a removal here would erase the new one.
            if (currentBox && currentBox.get() != box) currentBox->RemoveItem(this);
            currentBox = box;
            OnHolded(slot);
        } else if (_backToCurrent && currentBox && currentBox->TryAddItem(this, slot)) {
            OnHolded(slot);
        } else {
            OnDropped();
        }
    }
    // Listeners see the item already placed or already dropped.
    SelectableItem::OnDeselected(select);
}

void Item::OnHolded(SlotData* slot) {
    if (!slot) return;
    // Set before the sorting update below, which reads it to choose the held branch.
    _isHolded = true;
    PlayKitSound(_holdedSfx);
    if (_deselectableWhenHolded) {
        // A carried box that still takes items keeps its collider for the drops onto it.
        EnableSelectable(false, !CarriesUnfilledBox());
    }
    ItemBox* box = currentBox.get();
    UpdateSortingOrder(false, box && box->IsItemSelf() ? box->transform() : nullptr);
    engine::Transform* t = transform();
    // Slot poses are local to the box, so the item must be its child before it takes one.
    if (box) t->SetParent(box->transform(), true);

    if (_isSnapWhenHolded) {
        _sequence.Kill();
        t->SetLocalPosition(slot->position);
        t->SetLocalEulerAngles(slot->rotation);
        t->SetLocalScale(slot->scale);
        onHolded.Invoke(*slot);
        return;
    }
    if (_hideWhenHolded) {
        // The item is hidden where it is and does not take the slot's pose.
        gameObject()->SetActive(false);
        onHolded.Invoke(*slot);
        return;
    }
    _sequence.Kill();
    engine::Ref<ItemBox> boxRef(box);
    // The slot lives in its box; a copy keeps the event safe if the box goes first.
    SlotData settled = *slot;
    _sequence = engine::DOTween::Sequence().SetTarget(this);
    // With the default duration of 0.3 s the scale shrinks to 0.9 of the slot's until 0.2 s, then
    // grows to full size by 0.3 s. The second start time is a fixed 0.2 and does not follow
    // _animHoldDuration.
    _sequence.Insert(0, engine::DOLocalMove(t, slot->position, _animHoldDuration))
        .Insert(0, engine::DOLocalRotate(t, slot->rotation, _animHoldDuration))
        .Insert(0, engine::DOScale(t, slot->scale * 0.9f, _animHoldDuration * 2.0f / 3.0f))
        .Insert(0.2f, engine::DOScale(t, slot->scale, _animHoldDuration / 3.0f))
        .OnComplete([this, boxRef, slot, settled] {
            // The box is closed before onHolded is raised, so listeners find it closed. The snap
            // and hide paths return earlier and do not come through here.
            ItemBox* holder = currentBox.get();
            if (holder && holder->IsFull())
                if (auto* closeable = holder->GetComponent<ICloseable>()) closeable->Close();
            onHolded.Invoke(boxRef ? *slot : settled);
        });
}

void Item::OnDropped() {
    // Cleared before RemoveItem, whose listeners then see a loose item.
    _isHolded = false;
    if (currentBox) {
        currentBox->RemoveItem(this);
        currentBox = nullptr;
    }
    engine::Transform* t = transform();
    t->SetParent(_parent.get(), true);
    _sequence.Kill();
    _sequence = engine::DOTween::Sequence().SetTarget(this);
    _sequence.Join(engine::DOLocalRotate(t, _startRotation, _animDropDuration))
        .Join(engine::DOScale(t, _startSize, _animDropDuration));
    if (_backToBeginState) _sequence.Join(engine::DOLocalMove(t, _startPosition, 0.3f));
    // The held layer stays until the fall has ended; changing it earlier could draw the item
    // behind others in mid-air.
    _sequence.OnComplete([this] { UpdateSortingOrder(false, nullptr); });
}

// Since the parent is left alone, the stored local pose is applied within whatever parent the item
// has now.
void Item::OnBack() {
    engine::Transform* t = transform();
    _sequence.Kill();
    _sequence = engine::DOTween::Sequence().SetTarget(this);
    _sequence.Join(engine::DOLocalRotate(t, _startRotation, _animDropDuration))
        .Join(engine::DOScale(t, _startSize, _animDropDuration))
        .Join(engine::DOLocalMove(t, _startPosition, 0.3f));
}

void Item::EnableSelectable(bool enabled, bool useCollider) {
    // Looks the component up when Start has not cached it yet.
    if (auto* selectable = _selectable ? _selectable.get() : GetComponent<engine::FingerSelectable>())
        selectable->SetEnabled(enabled);
    if (auto* drag = _draggable ? _draggable.get() : GetComponent<DragTranslate>()) drag->SetEnabled(enabled);
    if (useCollider)
        if (auto* collider = _collider ? _collider.get() : GetComponent<engine::Collider2D>())
            collider->SetEnabled(enabled);
}

SlotData* Item::CurrentSlot() const {
    if (!_isHolded || !currentBox) return nullptr;
    return currentBox->GetSlot(this);
}

int Item::CurrentIndex() const {
    if (!_isHolded || !currentBox) return 0;
    return currentBox->GetIndex(this);
}

// Tests two corners of the other item's bounds. With mine from (0, 0) to (2, 2) and theirs from
// (1, 1) to (3, 3), their min corner lies inside and the result is true.
bool Item::IsOverlapOther(const Item* other) const {
    if (!other || !_collider || !other->_collider) return false;
    engine::Bounds mine = _collider->bounds();
    engine::Bounds theirs = other->_collider->bounds();
    return mine.Contains(theirs.min()) || mine.Contains(theirs.max());
}

void Item::RandomStartRotation() {
    float angle = engine::Random::Range(10.0f, 30.0f);
    if (engine::Random::Range(0, 2) == 1) angle = -angle;
    _startRotation = {0, 0, angle};
}

// A sorting group takes precedence over the renderer, and a null order leaves the present order
// alone.
void Item::SetSorting(const std::string& layer, const int* order) {
    if (engine::SortingGroup* group = _sortingGroup.get()) {
        group->SetSortingLayerName(layer);
        if (order) group->sortingOrder = *order;
    } else if (engine::SpriteRenderer* r = _renderer.get()) {
        r->SetSortingLayerName(layer);
        if (order) r->sortingOrder = *order;
    }
}

void Item::UpdateSortingOrder(bool isSelected, engine::Transform* box) {
    if (!_updateSortingOrder) return;
    if (!_sortingGroup && !_renderer) return;
    // Comes before the held branch because an item just lifted from a slot still counts as held.
    if (isSelected) {
        SetSorting(_selectedSortingLayer, nullptr);
        return;
    }
    if (_isHolded) {
        SlotData* slot = currentBox ? currentBox->GetSlot(this) : nullptr;
        if (box) {
            // Inside a carried box: draw with the box, just above it.
            std::string layer;
            int order = 0;
            if (auto* r = box->GetComponent<engine::SpriteRenderer>()) {
                layer = r->sortingLayerName(), order = r->sortingOrder;
            } else if (auto* g = box->GetComponent<engine::SortingGroup>()) {
                layer = g->sortingLayerName(), order = g->sortingOrder;
            } else {
                return;
            }
            if (!_useSlotSortingOrder) {
                // A box drawn at order 5 with _childType 2 puts the item at 7.
                order += _childType;
                SetSorting(layer, &order);
            } else if (slot) {
                SetSorting(layer, &slot->sortingOrder);
            } else {
                SetSorting(layer, nullptr);
            }
            return;
        }
        // An infinite box keeps no record, so slot can be null here; the item then changes layer
        // and keeps its order.
        int order = slot ? slot->sortingOrder : 0;
        SetSorting(_defaultSortingLayer, _useSlotSortingOrder && slot ? &order : nullptr);
        return;
    }
    if (_sortAtTop) {
        SortingOrderController* top = SortingOrderController::Instance();
        int order = top->MaxSortingOrder();
        SetSorting(_deselectedSortingLayer, &order);
        top->NextSortingOrder();
        return;
    }
    SetSorting(_deselectedSortingLayer, nullptr);
}

}  // namespace Games::Common
