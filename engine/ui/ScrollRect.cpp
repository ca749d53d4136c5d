/*
 * Moves the content's anchored position in answer to drags, the wheel, inertia and normalised
 * positions set from code. Edge tests measure the content in the view's local space, and
 * CalculateOffset turns them into the correction that brings it back inside. OnDrag acts only
 * after OnBeginDrag has recorded its starting points. While a drag lasts, LateUpdate samples the
 * speed; after release it spends that speed or springs the content back.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
// Resistance past an edge: the result grows ever more slowly and stays below the view size. Pulled
// 100 past the edge of a 400 view, the content shows about 48.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           Mathf::Sign(overStretching);
}

// A damped spring that carries its speed between calls in `velocity`, so the caller must pass the
// same variable each frame. The floor on smoothTime avoids a division by zero.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime, x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step reached or passed the target from either side; it then lands there and
    // the speed becomes zero.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = dt > 0 ? (out - target) / dt : 0;
    }
    return out;
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (viewport) return viewport.get();
    return RectTransform::Of(transform());
}

// Content may be rotated or scaled against the view, so its four corners are converted and boxed.
// Without content or a view, the content bounds stay empty.
void ScrollRect::Bounds2D(Rect& view, Rect& cb) const {
    RectTransform* v = viewRect();
    view = v ? v->rect() : Rect();
    cb = Rect();
    if (!content || !v) return;
    Vector3 corners[4];
    content->GetWorldCorners(corners);
    Vector2 mn{Mathf::Infinity, Mathf::Infinity}, mx{-Mathf::Infinity, -Mathf::Infinity};
    for (auto& c : corners) {
        Vector3 p = v->InverseTransformPoint(c);
        mn = Vector2::Min(mn, {p.x, p.y});
        mx = Vector2::Max(mx, {p.x, p.y});
    }
    cb = Rect(mn.x, mn.y, mx.x - mn.x, mx.y - mn.y);
}

// With the view from 0 to 100 and content from 0 to 300, a delta of 20 opens a gap on the left and
// yields -20.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    Rect view, cb;
    Bounds2D(view, cb);
    Vector2 mn = cb.min() + delta, mx = cb.max() + delta;
    if (horizontal) {
        if (mn.x > view.xMin())
            offset.x = view.xMin() - mn.x;
        else if (mx.x < view.xMax())
            offset.x = view.xMax() - mx.x;
        // Overrides the tests above, which would push content 60 wide in a view of 100 over to the
        // right edge.
        if (cb.width <= view.width) offset.x = view.xMin() - mn.x;  // narrow content rests at the left
    }
    if (vertical) {
        if (mx.y < view.yMax())
            offset.y = view.yMax() - mx.y;
        else if (mn.y > view.yMin())
            offset.y = view.yMin() - mn.y;
        if (cb.height <= view.height) offset.y = view.yMax() - mx.y;  // short content rests at the top
    }
    return offset;
}

// An axis switched off keeps its place, and no event is raised when nothing moves. SetNormalized
// bypasses this, so code can scroll an axis that drags cannot.
void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    if (!content) return;
    Vector2 cur = content->anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p.x == cur.x && p.y == cur.y) return;
    content->SetAnchoredPosition(p);
    onValueChanged.Invoke(normalizedPosition());
}

float ScrollRect::verticalNormalizedPosition() {
    Rect view, cb;
    Bounds2D(view, cb);
    float hidden = cb.height - view.height;
    if (hidden <= 0) return 1;
    return (view.yMin() - cb.yMin()) / hidden;
}

// Content from -100 to 200 in a view from 0 to 100 hides 200 and reads 100 / 200 = 0.5. Past an
// edge the reading leaves the 0 to 1 range.
float ScrollRect::horizontalNormalizedPosition() {
    Rect view, cb;
    Bounds2D(view, cb);
    float hidden = cb.width - view.width;
    if (hidden <= 0) return 1;
    return (view.xMin() - cb.xMin()) / hidden;
}

void ScrollRect::SetNormalized(int axis, float value) {
    if (!content) return;
    value = Mathf::Clamp01(value);
    Rect view, cb;
    Bounds2D(view, cb);
    float hidden = axis == 0 ? cb.width - view.width : cb.height - view.height;
    if (hidden <= 0) return;
    float contentMin = axis == 0 ? cb.xMin() : cb.yMin();
    float viewMin = axis == 0 ? view.xMin() : view.yMin();
    float shift = viewMin - value * hidden - contentMin;  // in view space
    // Moves the content by the shift as seen from its parent.
    RectTransform* v = viewRect();
    // Subtracting two converted points leaves a pure direction in world space, without the view's
    // own position. It is then turned into the space of the content's parent, where anchored
    // positions are measured.
    Vector3 a = v->TransformPoint({0, 0, 0}),
            b = v->TransformPoint(axis == 0 ? Vector3(shift, 0, 0) : Vector3(0, shift, 0));
    Transform* parent = content->parent();
    Vector3 d = parent ? parent->InverseTransformVector(b - a) : b - a;
    Vector2 ap = content->anchoredPosition();
    content->SetAnchoredPosition({ap.x + d.x, ap.y + d.y});
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnScroll(Vector2 wheel) {
    if (!isActiveAndEnabled() || !content || _dragging) return;
    StopMovement();
    // The wheel turned up shows what lies above: the content moves down.
    Vector2 delta{horizontal ? -wheel.x * scrollSensitivity : 0, vertical ? -wheel.y * scrollSensitivity : 0};
    Vector2 pos = content->anchoredPosition() + delta;
    // The wheel stops at the edge even with elastic movement: a 120 step with 50 left to scroll
    // moves 50.
    if (movementType != MovementType::Unrestricted) pos += CalculateOffset(delta);
    SetContentAnchoredPosition(pos);
}

bool ScrollRect::ScrollAt(Vector2 screen, Vector2 wheel) {
    GameObject* hit = UISystem::Get().Raycast(screen);
    ScrollRect* scroll = hit ? hit->GetComponentInParent<ScrollRect>() : nullptr;
    if (!scroll) return false;
    scroll->OnScroll(wheel);
    // Also true when the view found ignored the wheel, for instance mid-drag; an outer scroll view
    // is not tried.
    return true;
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content) return;
    RectTransform* v = viewRect();
    // From where the finger went down, so the content follows it exactly once the drag threshold is passed.
    if (!v || !ScreenPointToLocalPointInRectangle(*v, e.pressPosition, _pointerStart)) return;
    _contentStart = content->anchoredPosition();
    _dragging = true;
    velocity = {};
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_dragging || !isActiveAndEnabled() || !content) return;
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(*viewRect(), e.position, local)) return;
    // Measured from the start of the drag rather than the last event, so travel lost at an edge is
    // made up when the finger comes back.
    Vector2 pos = _contentStart + (local - _pointerStart);
    Vector2 offset = CalculateOffset(pos - content->anchoredPosition());
    // Puts the content on the edge first; elastic movement then gives back the damped part of the
    // excess, while clamped movement stays there.
    pos += offset;
    if (movementType == MovementType::Elastic) {
        Rect view, cb;
        Bounds2D(view, cb);
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, view.height);
    }
    SetContentAnchoredPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    _dragging = false;
}

void ScrollRect::OnDisable() {
    _dragging = false;
    velocity = {};
    // Keeps the first frame after enabling from reading a speed out of an old position.
    _hasPrev = false;
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (!_dragging && (offset != Vector2::zero() || velocity != Vector2::zero()) && dt > 0) {
        Vector2 pos = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& p = axis == 0 ? pos.x : pos.y;
            float& v = axis == 0 ? velocity.x : velocity.y;
            float o = axis == 0 ? offset.x : offset.y;
            // Past an edge the spring replaces inertia on that axis, heading for the resting place
            // p + o.
            if (movementType == MovementType::Elastic && o != 0) {
                p = SmoothDamp(p, p + o, v, elasticity, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia) {
                // The power makes the slowdown independent of the frame rate: at 0.135, a speed of
                // 1000 is 135 a second later.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Tests the new position, since the step just taken may have crossed an edge.
            Vector2 o = CalculateOffset(pos - content->anchoredPosition());
            pos += o;
        }
        SetContentAnchoredPosition(pos);
    }
    if (_dragging && inertia && _hasPrev && dt > 0) {
        Vector2 now = content->anchoredPosition();
        Vector2 newVelocity = (now - _prevPosition) / dt;
        // Blends in a sixth of the latest speed at 60 frames a second, so one jerky frame does not
        // decide the fling.
        velocity = Vector2::Lerp(velocity, newVelocity, dt * 10);
    }
    // Recorded after this frame's movement, so the next difference holds only what happens from
    // here on.
    _prevPosition = content->anchoredPosition();
    _hasPrev = true;
}

}  // namespace engine
