/*
 * Turns a point or an item of the content into a normalised scroll position, then either applies
 * it at once or returns a routine that glides there. An item is first reduced to its centre in the
 * content's local space, so both kinds of target share one calculation. The coroutine variants
 * work out the target when they are called, so a glide does not follow content that moves or
 * resizes afterwards.
 */
#include "ui/ScrollViewFocusFunctions.h"

using namespace engine;

namespace ScrollViewFocusFunctions {

namespace {
// Without a viewport the scroll view's own rectangle is the window. The result is null if that
// transform is not a RectTransform.
RectTransform* ViewOf(ScrollRect* s) {
    if (s->viewport) return s->viewport.get();
    return dynamic_cast<RectTransform*>(s->transform());
}

void Apply(ScrollRect* s, Vector2 position) {
    s->SetHorizontalNormalizedPosition(position.x);
    s->SetVerticalNormalizedPosition(position.y);
}

Routine Glide(ScrollRect* s, Vector2 target, float speed) {
    // The reference is tested on every pass, so the glide ends if the scroll view is destroyed
    // while it waits for a frame.
    Ref<ScrollRect> view = s;
    Vector2 start = s->normalizedPosition();
    float t = 0;
    while (t < 1 && view) {
        // The cap at 1 makes the last step land exactly on the target. A speed of 2 takes half a
        // second; speed must be above zero for the loop to finish.
        t = Mathf::Min(1.0f, t + speed * Time::unscaledDeltaTime());
        float eased = 1 - (1 - t) * (1 - t);
        Apply(view.get(), start + (target - start) * eased);
        co_await WaitForNextFrame{};
    }
}
}  // namespace

Vector2 CalculateFocusedScrollPosition(ScrollRect* s, Vector2 contentPoint) {
    Vector2 position = s->normalizedPosition();
    RectTransform* content = s->content.get();
    RectTransform* view = ViewOf(s);
    if (!content || !view) return position;
    Vector3 scale = content->localScale();
    Rect c = content->rect();
    Vector2 contentSize{c.width * scale.x, c.height * scale.y};
    Vector2 viewSize{view->rect().width, view->rect().height};
    // The point measured from the content's lower-left corner, in view units.
    Vector2 fromMin{(contentPoint.x - c.x) * scale.x, (contentPoint.y - c.y) * scale.y};
    // The view shows [n·(C − V), n·(C − V) + V] of the content; centre the point in it.
    if (s->horizontal && contentSize.x > viewSize.x)
        position.x = Mathf::Clamp01((fromMin.x - viewSize.x * 0.5f) / (contentSize.x - viewSize.x));
    // The size test also keeps the divisor above zero. With a 400 view over 1600 of content, a
    // point 1100 above the lower edge gives (1100 − 200) / 1200 = 0.75.
    if (s->vertical && contentSize.y > viewSize.y)
        position.y = Mathf::Clamp01((fromMin.y - viewSize.y * 0.5f) / (contentSize.y - viewSize.y));
    return position;
}

Vector2 CalculateFocusedScrollPosition(ScrollRect* s, RectTransform* item) {
    RectTransform* content = s->content.get();
    if (!item || !content) return s->normalizedPosition();
    Rect r = item->rect();
    // Going through world space lets the item sit at any depth below the content, with its own
    // scale and pivot.
    Vector3 world = item->TransformPoint(Vector3(r.x + r.width / 2, r.y + r.height / 2, 0));
    Vector3 local = content->InverseTransformPoint(world);
    return CalculateFocusedScrollPosition(s, Vector2(local.x, local.y));
}

void FocusAtPoint(ScrollRect* s, Vector2 contentPoint) {
    Apply(s, CalculateFocusedScrollPosition(s, contentPoint));
}

void FocusOnItem(ScrollRect* s, RectTransform* item) {
    Apply(s, CalculateFocusedScrollPosition(s, item));
}

Routine FocusAtPointCoroutine(ScrollRect* s, Vector2 contentPoint, float speed) {
    return Glide(s, CalculateFocusedScrollPosition(s, contentPoint), speed);
}

Routine FocusOnItemCoroutine(ScrollRect* s, RectTransform* item, float speed) {
    return Glide(s, CalculateFocusedScrollPosition(s, item), speed);
}

}  // namespace ScrollViewFocusFunctions
