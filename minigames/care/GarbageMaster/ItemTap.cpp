/*
 * Plays a container through closed, opened and emptied. Presses let pieces out and releases change
 * the state: the first release sets _isOpened, later presses call PopItem, and the release that
 * finds _children empty hands the object over to its Common::Item and switches this behaviour off.
 * The pose recorded in Start is what each release tweens back to.
 */
#include "minigames/care/GarbageMaster/ItemTap.h"

#include "engine/physics/PolygonCollider2D.h"
#include "engine/tween/TransformTweens.h"
#include "minigames/care/GarbageMaster/SweepTool.h"

using namespace engine;

namespace Games::GarbageMaster {

namespace {
constexpr float kPoseTime = 0.3f;
}

void ItemTap::Start() {
    SelectableItem::Start();
    if (!_renderer) _renderer = GetComponent<SpriteRenderer>();
    Transform* t = transform();
    _startSize = t->localScale();
    _startRotation = t->localEulerAngles();
    _parent = t->parent();
    ShowSprite(0);
    // Off from the start, so that the container cannot be put away while it still holds something.
    if (Common::Item* item = _itemComponent.get()) item->SetEnabled(false);
    for (const auto& child : _children)
        if (GameObject* go = child.get()) go->SetActive(false);
}

void ItemTap::ShowSprite(size_t index) {
    SpriteRenderer* r = _renderer.get();
    if (r && index < _sprites.size() && _sprites[index]) r->sprite = _sprites[index];
}

void ItemTap::OnSelected(TouchController* select) {
    SelectableItem::OnSelected(select);
    UpdateSortingOrder(true);
    Transform* t = transform();
    t->SetParent(nullptr, true);
    // Ends the opposite tween first; otherwise a quick press and release would leave two sequences
    // driving the same rotation and scale.
    _sequence.Kill();
    _sequence = DOTween::Sequence().SetTarget(this);
    _sequence.Join(DOLocalRotate(t, Vector3::zero(), kPoseTime))
        .Join(DOScale(t, _startSize * _scaleFactor, kPoseTime));
    // _isOpened is set only on release, so the very first press lets nothing out.
    if (_isOpened) PopItem();
}

void ItemTap::OnDeselected(TouchController* select) {
    SelectableItem::OnDeselected(select);
    UpdateSortingOrder(false);
    Transform* t = transform();
    t->SetParent(_parent.get(), true);
    _sequence.Kill();
    _sequence = DOTween::Sequence().SetTarget(this);
    _sequence.Join(DOLocalRotate(t, _startRotation, kPoseTime)).Join(DOScale(t, _startSize, kPoseTime));
    _isOpened = true;
    if (!_children.empty()) return;
    // Empty: from now on it is an ordinary piece of rubbish.
    if (Common::Item* item = _itemComponent.get()) item->SetEnabled(true);
    SetEnabled(false);
    _onPopAll.Invoke();
}

void ItemTap::PopItem() {
    if (_children.empty()) return;
    // The open look comes with the first piece let out, not with the tap that opens the container,
    // and is applied once.
    if (!_isVisualUpdated) {
        _isVisualUpdated = true;
        StartCoroutine(IEUpdateVisual());
    }
    if (_popAllInOne) {
        for (const auto& child : _children)
            if (GameObject* go = child.get()) go->SetActive(true);
        _children.clear();
        return;
    }
    // Taken from the back: with Core and Tissue listed in that order, Tissue comes out first.
    if (GameObject* go = _children.back().get()) go->SetActive(true);
    _children.pop_back();
}

Routine ItemTap::IEUpdateVisual() {
    ShowSprite(1);
    co_await WaitForEndOfFrame();
    // Refitted in place: the item behaviour beside it holds this collider from its wake-up on, so a new
    // one would leave it pointing at a destroyed component.
    if (auto* polygon = dynamic_cast<PolygonCollider2D*>(_collider.get())) polygon->SetPathFromSprite();
}

void ItemTap::UpdateSortingOrder(bool isSelected) {
    SpriteRenderer* r = _renderer.get();
    if (!r) return;
    if (isSelected) {
        r->SetSortingLayerName(_selectedSortingLayer);
        return;
    }
    SortAtTop(r, _deselectedSortingLayer);
}

}  // namespace Games::GarbageMaster
