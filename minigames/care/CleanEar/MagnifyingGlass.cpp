/*
 * Decides on release whether the glass stays on the ear or returns to the tray. A hit in its
 * active step sets _isZoomed at once, glides to _zoomPos and then raises onZoomed; CheckComplete
 * refuses until that flag is set.
 */
#include "minigames/care/CleanEar/MagnifyingGlass.h"

#include "engine/input/FingerSelectable.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"

using namespace engine;

namespace Games::CleanEar {

void MagnifyingGlass::Start() {
    DraggableTool::Start();
    _renderer = GetComponent<SpriteRenderer>();
}

void MagnifyingGlass::OnDeselected() {
    Vector3 p = transform()->position();
    bool onEar = Physics2D::OverlapPoint({p.x, p.y}, _layerCheck) != nullptr;
    if (IsActiveStep(_currentStep) && !_isZoomed && onEar) {
        _isZoomed = true;
        if (FingerSelectable* s = _selectable.get()) s->SetEnabled(false);
        float distance = (transform()->localPosition() - _zoomPos).magnitude();
        // Distance over speed gives the duration: 1.5 units at 3 per second take 0.5 seconds. A
        // zero or negative speed falls back to 3, which avoids dividing by zero.
        float speed = _moveSpeed > 0 ? _moveSpeed : 3.0f;
        DOLocalMove(transform(), _zoomPos, distance / speed).OnComplete([this] {
            Common::PlayKitSound(_snapSfx);
            onZoomed.Invoke();
        });
    } else {
        OnBack(true);
    }
    DraggableTool::OnDeselected();
}

bool MagnifyingGlass::CheckComplete() {
    return _isZoomed && DraggableTool::CheckComplete();
}

void MagnifyingGlass::Fade() {
    SpriteRenderer* r = _renderer.get();
    if (!r) {
        gameObject()->SetActive(false);
        return;
    }
    DOFade(r, 0.0f, 1.0f).OnComplete([this] { gameObject()->SetActive(false); });
}

}  // namespace Games::CleanEar
