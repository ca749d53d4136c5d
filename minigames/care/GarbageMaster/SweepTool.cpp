/*
 * Moves the broom between its resting and held poses and runs its brush. The brush object is on
 * only while the broom is held, and only if the controller had called Active before the press.
 * SortAtTop, shared with the containers, gives a released piece its drawing order.
 */
#include "minigames/care/GarbageMaster/SweepTool.h"

#include "core/SortingOrderController.h"
#include "engine/tween/TransformTweens.h"

using namespace engine;

namespace Games::GarbageMaster {

namespace {
constexpr float kPoseTime = 0.3f;
}

void SweepTool::Start() {
    SelectableItem::Start();
    if (!_renderer) _renderer = GetComponent<SpriteRenderer>();
    _startSize = transform()->localScale();
    _startRotation = transform()->localEulerAngles();
    _isActive = false;
}

void SweepTool::OnSelected(TouchController* select) {
    SelectableItem::OnSelected(select);
    UpdateSortingOrder(true);
    Transform* t = transform();
    _sequence.Kill();
    _sequence = DOTween::Sequence().SetTarget(this);
    _sequence.Join(DOLocalRotate(t, _eulerRotSelect, kPoseTime))
        .Join(DOScale(t, _startSize * _scaleFactor, kPoseTime));
    // Read only at the press: a broom already in hand when Active is called must be picked up
    // again to sweep.
    if (_isActive)
        if (GameObject* painter = _painter.get()) painter->SetActive(true);
}

void SweepTool::OnDeselected(TouchController* select) {
    SelectableItem::OnDeselected(select);
    UpdateSortingOrder(false);
    Transform* t = transform();
    _sequence.Kill();
    _sequence = DOTween::Sequence().SetTarget(this);
    _sequence.Join(DOLocalRotate(t, _startRotation, kPoseTime)).Join(DOScale(t, _startSize, kPoseTime));
    // Not tied to _isActive, so a brush still on when Deactive was called goes off at this
    // release.
    if (GameObject* painter = _painter.get()) painter->SetActive(false);
}

void SweepTool::UpdateSortingOrder(bool isSelected) {
    SpriteRenderer* r = _renderer.get();
    if (!r) return;
    if (isSelected) {
        r->SetSortingLayerName(_selectedSortingLayer);
        return;
    }
    SortAtTop(r, _deselectedSortingLayer);
}

void SortAtTop(SpriteRenderer* renderer, const std::string& layer) {
    SortingOrderController* top = SortingOrderController::Instance();
    // The order is read before the counter advances, so the next piece released gets a later one.
    renderer->sortingOrder = top->MaxSortingOrder();
    renderer->SetSortingLayerName(layer);
    top->NextSortingOrder();
}

}  // namespace Games::GarbageMaster
