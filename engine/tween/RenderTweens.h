#pragma once
// Tween shortcuts on sprites and materials, each tied to its target so that DOKill(target) stops it and a
// destroyed target kills it silently. The UI elements' shortcuts are in engine/ui/UITweens.h.
#include <string>

#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"

namespace engine {

// The sprite's colour.
inline Tween DOColor(SpriteRenderer* r, const Color& to, float duration) {
    const float end[4] = {to.r, to.g, to.b, to.a};
    return detail::DirectTween(r, detail::StepKind::Color, &r->color, 0, end, 4, duration);
}
// The sprite's alpha.
inline Tween DOFade(SpriteRenderer* r, float to, float duration) {
    return detail::DirectTween(r, detail::StepKind::Float, &r->color.a, 0, &to, 1, duration);
}

// Material properties of one renderer (its own instance).
// A colour property of its material.
inline Tween DOColor(Renderer* r, const std::string& property, const Color& to, float duration) {
    Material* m = r->material();
    return DOTween::To([m, property] { return m->GetColor(property); },
                       [m, property](Color c) { m->SetColor(property, c); }, to, duration)
        .SetTarget(r);
}
// A float property of its material.
inline Tween DOFloat(Renderer* r, const std::string& property, float to, float duration) {
    Material* m = r->material();
    return DOTween::To([m, property] { return m->GetFloat(property); },
                       [m, property](float v) { m->SetFloat(property, v); }, to, duration)
        .SetTarget(r);
}

}  // namespace engine
