/*
 * Turns pointer positions and direct sets into one stored value. Presses and drags go through
 * FollowPointer, which converts the screen point to a 0-1 fraction of the rect. That path and the
 * setters meet in Set, which stores, redraws and notifies.
 */
#include "engine/ui/Slider.h"

#include <cmath>

namespace engine {

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    return Mathf::InverseLerp(minValue, maxValue, _value);
}

void Slider::Awake() {
    Set(_value, false);
    UpdateVisuals();
}

void Slider::Set(float v, bool notify) {
    // The limits may run backwards, such as 10 to 0, so they are ordered before clamping.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    // An equal value skips the redraw too, which is why Awake calls UpdateVisuals itself.
    if (v == _value) return;
    _value = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(v);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int axis = direction == Direction::LeftToRight ? 0 : 1;
    if (fillRect) {
        Vector2 mx = fillRect->anchorMax();
        (axis == 0 ? mx.x : mx.y) = n;
        fillRect->SetAnchors(fillRect->anchorMin(), mx);
    }
    if (handleRect) {
        Vector2 mn = handleRect->anchorMin(), mx = handleRect->anchorMax();
        (axis == 0 ? mn.x : mn.y) = n;
        (axis == 0 ? mx.x : mx.y) = n;
        handleRect->SetAnchors(mn, mx);
    }
}

void Slider::FollowPointer(const PointerEventData& e) {
    auto* rt = RectTransform::Of(transform());
    Vector2 local;
    if (!rt || !ScreenPointToLocalPointInRectangle(*rt, e.position, local)) return;
    Rect r = rt->rect();
    // On a rect from -200 to 200, local x 100 gives (100 + 200) / 400 = 0.75.
    float n = direction == Direction::LeftToRight ? (r.width > 0 ? (local.x - r.x) / r.width : 0)
                                                  : (r.height > 0 ? (local.y - r.y) / r.height : 0);
    SetNormalizedValue(Mathf::Clamp01(n));
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (isActiveAndEnabled() && IsInteractable()) FollowPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (isActiveAndEnabled() && IsInteractable()) FollowPointer(e);
}

}  // namespace engine
