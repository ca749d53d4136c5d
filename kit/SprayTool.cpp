#include "kit/SprayTool.h"

#include "core/AudioController.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TransformTweens.h"
#include "kit/DragTranslate.h"

using namespace engine;

namespace Games::Common {

void SprayTool::Activate() {
    // A spray under way finishes by itself.
    if (_isSprayed) return;
    Tool::Activate();
    if (IsActiveStep(_currentStep)) _sprayCO = StartCoroutine(IESpray());
}

void SprayTool::Deactivate() {
    if (_isSprayed) return;
    Tool::Deactivate();
    StopCoroutine(_sprayCO);
    OnBack(true);
}

Routine SprayTool::IESpray() {
    for (;;) {
        Transform* point = _checkPoint.get();
        Vector3 p = point ? point->position() : transform()->position();
        if (Physics2D::OverlapPoint({p.x, p.y}, _targetLayer)) break;
        co_await WaitForNextFrame{};
    }
    _isSprayed = true;
    if (DragTranslate* drag = _draggable.get()) drag->SetEnabled(false);
    if (_moveToSprayPos) co_await DOLocalMove(transform(), _sprayPos, 0.3f);
    if (_spraySfx) AudioController::Instance()->PlaySound(_spraySfx, 1.0f, 0.0f);
    if (ParticleSystem* vfx = _sprayVfx.get()) vfx->Play();
    onCompleted.Invoke();
    co_await WaitForSeconds(1.0f);
    _isSprayed = false;
    // The release sends the tool back through Deactivate; a tool already let go is sent back here.
    if (FingerSelectable* selectable = _selectable.get()) selectable->Deselect();
    Deactivate();
}

}  // namespace Games::Common
