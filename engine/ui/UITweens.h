#pragma once
// Tween shortcuts on UI elements (colour, alpha, fill, anchored position and size, scroll position), each
// tied to its target so that DOKill(target) stops it and a destroyed target kills it silently. They live
// with the UI so that the tween library does not depend on it.
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

// The graphic's colour.
inline Tween DOColor(Graphic* g, const Color& to, float duration) {
    return DOTween::To([g] { return g->color; }, [g](Color c) { g->color = c; }, to, duration).SetTarget(g);
}
// The graphic's alpha.
inline Tween DOFade(Graphic* g, float to, float duration) {
    return DOTween::To([g] { return g->color.a; }, [g](float a) { g->color.a = a; }, to, duration)
        .SetTarget(g);
}
// The image's fill, kept within 0-1.
inline Tween DOFillAmount(Image* img, float to, float duration) {
    return DOTween::To([img] { return img->fillAmount; },
                       [img](float v) { img->fillAmount = Mathf::Clamp01(v); }, to, duration)
        .SetTarget(img);
}
// The group's alpha.
inline Tween DOFade(CanvasGroup* g, float to, float duration) {
    return DOTween::To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, to, duration).SetTarget(g);
}

// The anchored position.
inline Tween DOAnchorPos(RectTransform* rt, Vector2 to, float duration) {
    return DOTween::To([rt] { return rt->anchoredPosition(); },
                       [rt](Vector2 p) { rt->SetAnchoredPosition(p); }, to, duration)
        .SetTarget(rt);
}
// The anchored position (z is ignored).
inline Tween DOAnchorPos3D(RectTransform* rt, const Vector3& to, float duration) {
    return DOAnchorPos(rt, Vector2(to.x, to.y), duration);
}
// The anchored x only.
inline Tween DOAnchorPosX(RectTransform* rt, float to, float duration) {
    return DOTween::To([rt] { return rt->anchoredPosition().x; },
                       [rt](float x) {
                           rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
                       },
                       to, duration)
        .SetTarget(rt);
}
// The anchored y only.
inline Tween DOAnchorPosY(RectTransform* rt, float to, float duration) {
    return DOTween::To([rt] { return rt->anchoredPosition().y; },
                       [rt](float y) {
                           rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
                       },
                       to, duration)
        .SetTarget(rt);
}
// The size delta.
inline Tween DOSizeDelta(RectTransform* rt, Vector2 to, float duration) {
    return DOTween::To([rt] { return rt->sizeDelta(); }, [rt](Vector2 s) { rt->SetSizeDelta(s); }, to,
                       duration)
        .SetTarget(rt);
}
// The vertical scroll position, 0 bottom to 1 top.
inline Tween DOVerticalNormalizedPos(ScrollRect* s, float to, float duration) {
    return DOTween::To([s] { return s->verticalNormalizedPosition(); },
                       [s](float v) { s->SetVerticalNormalizedPosition(v); }, to, duration)
        .SetTarget(s);
}
// The horizontal scroll position, 0 left to 1 right.
inline Tween DOHorizontalNormalizedPos(ScrollRect* s, float to, float duration) {
    return DOTween::To([s] { return s->horizontalNormalizedPosition(); },
                       [s](float v) { s->SetHorizontalNormalizedPosition(v); }, to, duration)
        .SetTarget(s);
}

}  // namespace engine
