/*
 * Runs each injection from finding a wrinkle to letting go of the syringe. OnSelected starts a
 * search that ends at the first wrinkle hit, OnInject locks the syringe and moves the plunger, and
 * OnInjected counts the wrinkle and releases. While `_isInjected` is set, selecting and
 * deselecting are ignored.
 */
#include "minigames/care/YoungerMakeup/Syringe.h"

#include "core/AudioController.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"
#include "kit/DragTranslate.h"
#include "minigames/care/YoungerMakeup/Wrinkle.h"

using namespace engine;

namespace Games::YoungerMakeup {

namespace {
constexpr int kWrinklesToFill = 2;
}

void Syringe::Start() {
    DraggableTool::Start();
    // Remembers the plunger's rest position, which OnBack restores for the next injection.
    if (Transform* tail = _tail.get()) _tailPos = tail->localPosition();
}

void Syringe::OnSelected() {
    if (_isInjected) return;
    DraggableTool::OnSelected();
    if (IsActiveStep(_currentStep)) {
        StopCoroutine(_injectCO);
        _injectCO = StartCoroutine(IEInject());
    }
}

Routine Syringe::IEInject() {
    for (;;) {
        Transform* point = _checkPoint.get();
        Vector3 p = point ? point->position() : transform()->position();
        if (Collider2D* hit = Physics2D::OverlapPoint({p.x, p.y}, _wrinkleMask))
            if (auto* wrinkle = hit->GetComponent<Wrinkle>()) {
                OnInject(wrinkle);
                co_return;
            }
        // Looks again every frame until a wrinkle is under the needle or the release stops the
        // search.
        co_await WaitForNextFrame{};
    }
}

void Syringe::OnInject(Wrinkle* wrinkle) {
    if (_injectSfx) AudioController::Instance()->PlaySound(_injectSfx, 1.0f, 0.0f);
    _isInjected = true;
    // It stays on the wrinkle while the plunger goes in.
    if (Common::DragTranslate* drag = _draggable.get()) drag->SetEnabled(false);
    if (wrinkle) wrinkle->OnFilled(_duration);
    _injectTween.Kill();
    // Without a plunger, an empty tween of the same length still brings the injection to its end.
    if (Transform* tail = _tail.get())
        _injectTween = DOLocalMoveX(tail, 1.0f, _duration).SetTarget(this).OnComplete([this] { OnInjected(); });
    else
        _injectTween = DOTween::To(0.0f, 1.0f, _duration, [](float) {}).SetTarget(this).OnComplete([this] { OnInjected(); });
}

void Syringe::OnInjected() {
    // Cleared before the release, since OnDeselected returns early while it is set. The count also
    // goes up first, so a completion check during the release sees the new total.
    _isInjected = false;
    ++_count;
    // The release runs once: through the finger's hold when it is still down, else here (a lift during the
    // injection was ignored).
    FingerSelectable* selectable = _selectable.get();
    if (!(selectable && selectable->Deselect())) OnDeselected();
}

void Syringe::OnDeselected() {
    if (_isInjected) return;
    DraggableTool::OnDeselected();
    StopCoroutine(_injectCO);
}

void Syringe::OnBack(bool enableSelect) {
    DraggableTool::OnBack(enableSelect);
    _injectTween.Kill();
    if (Transform* tail = _tail.get()) tail->SetLocalPosition(_tailPos);
}

bool Syringe::CheckComplete() {
    if (_count < kWrinklesToFill) return false;
    return DraggableTool::CheckComplete();
}

}  // namespace Games::YoungerMakeup
