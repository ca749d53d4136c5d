/*
 * Runs a tray tool through its grabs and its slides. Start caches the parts the other methods use
 * and hooks OnDrag to the drag component beside it. OnSelected stores the current step, and both
 * the wrong-step probe during the drag and CheckComplete at release judge by that stored step.
 * OnBack and OnHide lock the tool before their tween starts; OnShow and, if asked, OnBack unlock
 * it when theirs ends.
 */
#include "kit/DraggableTool.h"

#include <typeinfo>

#include "core/AudioController.h"
#include "core/CleaningController.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "kit/DragTranslate.h"

using namespace engine;

namespace Games::Common {

void DraggableTool::Start() {
    Tool::Start();
    if (_checkStepFailed && _checkType == CheckType::Box) {
        Collider2D* collider = _collider.get();
        // Exactly a box: the probe reads its size and offset.
        if (collider && typeid(*collider) == typeid(BoxCollider2D)) {
            _boxCollider = static_cast<BoxCollider2D*>(collider);
        } else {
            // From here on the probe uses _checkPoint, and does nothing if that is unset.
            _checkType = CheckType::Point;
            Debug::LogWarning("Something went wrong!", this);
        }
    }
    // The level's controller, when it is a cleaning one; a level without steps has nobody to report to.
    LevelController* level =
        LevelController::HasInstance() ? LevelController::Instance() : FindObjectOfType<LevelController>();
    // Null for any other kind of level, and the probe then skips its report.
    _controller = dynamic_cast<CleaningController*>(level);
    _sortingGroup = GetComponent<SortingGroup>();
    _renderers.clear();
    // Passing true includes inactive children, so parts that are hidden now still get their layer
    // and fade later.
    for (SpriteRenderer* r : GetComponentsInChildren<SpriteRenderer>(true)) _renderers.emplace_back(r);
    _draggable = GetComponent<DragTranslate>();
    if (DragTranslate* drag = _draggable.get())
        drag->OnDrag().AddListener([this](Vector2 delta) { OnDrag(delta); }, this);
    _startPos = transform()->localPosition();
    _startRot = transform()->localEulerAngles();
}

void DraggableTool::OnSelected() {
    // Fixed for the whole grab: a step that changes while the tool is held does not alter how this
    // use is judged.
    _currentStep = CleaningController::CurrentStep();
    if (_updateVisual) ShowSprite(1);
    if (_updateSortingOrder) SetLayer(_selectedLayerName);
    if (_useVibration) {
        // The vibration loop never ends by itself, so an old one is stopped first or two would run
        // at once.
        StopCoroutine(_vibrateCO);
        _vibrateCO = StartCoroutine(IEVibrate());
    }
    // Arms the probe again, which allows one report per grab.
    if (_checkStepFailed) _isStepFailed = false;
    ZoomIn();
    Tool::OnSelected();
}

void DraggableTool::OnDeselected() {
    // With _updateAfterBack set, OnBack restores the look and layer once the tool has arrived.
    if (_updateVisual && !_updateAfterBack) ShowSprite(0);
    if (_updateSortingOrder && !_updateAfterBack) SetLayer(_deselectedLayerName);
    StopCoroutine(_vibrateCO);
    ZoomOut();
    Tool::OnDeselected();
}

void DraggableTool::OnDrag(Vector2 delta) {
    (void)delta;
    ProbeWrongStep();
}

void DraggableTool::ProbeWrongStep() {
    // Cheap exits come first, so the physics query runs only for a tool held outside its steps
    // that has not failed yet in this grab.
    if (!_checkStepFailed || _isStepFailed || IsActiveStep(_currentStep)) return;
    Collider2D* hit = nullptr;
    if (_checkType == CheckType::Box) {
        BoxCollider2D* box = _boxCollider.get();
        if (!box) return;
        Vector3 p = transform()->position();
        // Added in world axes: a tool at (2, 1) with offset (0, 0.5) is probed around (2, 1.5).
        Vector2 offset = box->offset();
        // Neither rotated nor scaled, at the tool's world z angle.
        hit = Physics2D::OverlapBox({p.x + offset.x, p.y + offset.y}, box->size(),
                                    transform()->eulerAngles().z, _layerCheck);
    } else {
        Transform* point = _checkPoint.get();
        if (!point) return;
        Vector3 p = point->position();
        hit = Physics2D::OverlapPoint({p.x, p.y}, _layerCheck);
    }
    if (!hit) return;
    // Set even when there is no controller, so the probe stops after its first hit either way.
    _isStepFailed = true;
    if (CleaningController* controller = _controller.get()) controller->HandleStepFailed();
}

// Judges the step alone, not whether any work was done.
bool DraggableTool::CheckComplete() {
    return IsActiveStep(_currentStep);
}

void DraggableTool::SetInteractable(bool on, bool drag) {
    if (Collider2D* c = _collider.get()) c->SetEnabled(on);
    if (FingerSelectable* s = _selectable.get()) s->SetEnabled(on);
    if (drag)
        if (DragTranslate* d = _draggable.get()) d->SetEnabled(on);
}

void DraggableTool::SetLayer(const std::string& layer) {
    // A sorting group orders its children as one, so the single renderers are set only when there
    // is none.
    if (SortingGroup* group = _sortingGroup.get()) {
        group->SetSortingLayerName(layer);
        return;
    }
    for (const auto& r : _renderers)
        if (SpriteRenderer* renderer = r.get()) renderer->SetSortingLayerName(layer);
}

void DraggableTool::ShowSprite(size_t index) {
    // With too few sprites the current picture stays.
    if (_renderers.empty() || index >= _sprites.size()) return;
    if (SpriteRenderer* first = _renderers.front().get()) first->sprite = _sprites[index];
}

// With the default values it fires 0.5 s after the grab and then every 1.5 s, until OnDeselected
// stops it.
Routine DraggableTool::IEVibrate() {
    co_await WaitForSeconds(_delay);
    for (;;) {
        AudioController::Instance()->PlayConstant(_vibrateAmplitude, _vibrateFrequency, _vibrateDuration);
        co_await WaitForSeconds(_vibrateRepeatRate);
    }
}

void DraggableTool::OnShow() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    DOLocalMove(transform(), _showPos, _showSpeed).OnComplete([this] {
        SetInteractable(true);
        _onShowed.Invoke();
    });
}

void DraggableTool::OnHide() {
    SetInteractable(false);
    DOLocalMove(transform(), _hidePos, _hideSpeed).OnComplete([this] {
        // The pose is reset after the slide, and the object goes inactive last, so listeners to
        // _onHided still find it active and back at its starting pose.
        transform()->SetLocalPosition(_startPos);
        transform()->SetLocalEulerAngles(_startRot);
        _onHided.Invoke();
        gameObject()->SetActive(false);
    });
}

// Returns to _showPos, not to the pose stored in Start. Without enableSelect the tool stays locked
// in the tray.
void DraggableTool::OnBack(bool enableSelect) {
    SetInteractable(false);
    DOLocalMove(transform(), _showPos, _backSpeed).OnComplete([this, enableSelect] {
        if (_updateVisual && _updateAfterBack) ShowSprite(0);
        if (_updateSortingOrder && _updateAfterBack) SetLayer(_deselectedLayerName);
        if (enableSelect) SetInteractable(true);
        _onBacked.Invoke();
    });
}

void DraggableTool::FadeIn() {
    // One sequence holds all the fades, so the tool is unlocked once, after they have all ended.
    Sequence fade = DOTween::Sequence();
    for (const auto& r : _renderers)
        if (SpriteRenderer* renderer = r.get()) fade.Join(DOFade(renderer, 1.0f, _showSpeed));
    // The drag is left as it is.
    fade.SetTarget(this).OnComplete([this] { SetInteractable(true, false); });
}

void DraggableTool::FadeOut() {
    // Locked at once, before the fade. Unlike OnHide, the object stays active and keeps its place.
    SetInteractable(false, false);
    for (const auto& r : _renderers)
        if (SpriteRenderer* renderer = r.get()) DOFade(renderer, 0.0f, _hideSpeed);
}

void DraggableTool::ZoomIn() {
    // ZoomIn and ZoomOut share this sequence. Killing the running one keeps a quick grab and
    // release from having two tweens pull at the same rotation and scale.
    _sequence.Kill();
    _sequence = DOTween::Sequence()
                    .Join(DOLocalRotate(transform(), _selectedRot, _backSpeed))
                    .Join(DOScale(transform(), _selectedScale, _backSpeed))
                    .SetTarget(this);
}

void DraggableTool::ZoomOut() {
    _sequence.Kill();
    _sequence = DOTween::Sequence()
                    .Join(DOLocalRotate(transform(), _deselectedRot, _backSpeed))
                    .Join(DOScale(transform(), _deselectedScale, _backSpeed))
                    .SetTarget(this);
}

}  // namespace Games::Common
