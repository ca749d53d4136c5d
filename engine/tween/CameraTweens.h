#pragma once
// Tween shortcuts on cameras, tied to the camera.
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"

namespace engine {

// The orthographic size.
inline Tween DOOrthoSize(Camera* cam, float to, float duration) {
    return detail::DirectTween(cam, detail::StepKind::Float, &cam->orthographicSize, 0, &to, 1, duration);
}
// The field of view, in degrees.
inline Tween DOFieldOfView(Camera* cam, float to, float duration) {
    return detail::DirectTween(cam, detail::StepKind::Float, &cam->fieldOfView, 0, &to, 1, duration);
}
// The background colour.
inline Tween DOColor(Camera* cam, const Color& to, float duration) {
    const float end[4] = {to.r, to.g, to.b, to.a};
    return detail::DirectTween(cam, detail::StepKind::Color, &cam->backgroundColor, 0, end, 4, duration);
}
// Shakes the camera's (local) position; tied to the camera, so DOKill(camera) stops it.
inline Tween DOShakePosition(Camera* cam, float duration, float strength = 3, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true) {
    Transform* t = cam->transform();
    return detail::Shake(
        cam, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); },
        Vector3(strength, strength, 0), true, duration, vibrato, randomness, false, fadeOut,
        ShakeRandomnessMode::Full);
}
// Shakes the camera's (local) Euler angles, tied to the camera.
inline Tween DOShakeRotation(Camera* cam, float duration, const Vector3& strength, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true) {
    Transform* t = cam->transform();
    return detail::Shake(
        cam, [t] { return t->localEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); }, strength,
        false, duration, vibrato, randomness, false, fadeOut, ShakeRandomnessMode::Full);
}

}  // namespace engine
