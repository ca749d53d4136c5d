#include "kit/PeelView.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

using namespace engine;

namespace Games::Common {

bool PeelView::AlongStrip(const PointerEventData& e, float& along) const {
    RectTransform* strip = _strip.get();
    RectTransform* parent = strip ? dynamic_cast<RectTransform*>(strip->parent()) : nullptr;
    Vector2 local;
    if (!parent || !ScreenPointToLocalPointInRectangle(*parent, e.position, local)) return false;
    // The strip's full length is its parent's width: the peel moves only the strip's left anchor.
    Rect r = parent->rect();
    along = r.width > 0 ? (local.x - r.x) / r.width : 0;
    return true;
}

void PeelView::SetProgress(float progress) {
    _progress = Mathf::Clamp01(progress);
    if (RectTransform* strip = _strip.get()) strip->SetAnchors({_progress, 0}, {1, 1});
}

void PeelView::OnPointerDown(PointerEventData& e) {
    if (_isPeeled || !isActiveAndEnabled()) return;
    float along = 0;
    _isPeeling = AlongStrip(e, along) && along >= 0 && along <= _grabZone;
}

void PeelView::OnDrag(PointerEventData& e) {
    if (!_isPeeling) return;
    float along = 0;
    // It never sticks back down under the finger: only a pull further along lifts more.
    if (AlongStrip(e, along)) SetProgress(std::max(_progress, along));
}

void PeelView::OnPointerUp(PointerEventData&) { LetGo(); }

void PeelView::OnEndDrag(PointerEventData&) { LetGo(); }

void PeelView::LetGo() {
    if (!_isPeeling) return;
    _isPeeling = false;
    if (_progress < _peelRatio) {
        SetProgress(0);
        return;
    }
    _isPeeled = true;
    SetProgress(1);
    onPeeled.Invoke();
    if (_hideWhenPeeled) gameObject()->SetActive(false);
}

}  // namespace Games::Common
