/*
 * Turns the settings of a scene object into one tween and steers it. Start, the recreate calls
 * and, when no live tween is left, DOPlay and DORestart all go through Build, which replaces the
 * tween held in `_tween`. The remaining operations act on that handle. `_built` records that a
 * build was tried, not that a tween is alive.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/CameraTweens.h"

namespace engine {

void TweenAnimation::Start() {
    // DOPlay or a recreate call may come before Start; building again would throw away the tween
    // it made.
    if (!_built) Build(autoPlay);
}

void TweenAnimation::OnDestroy() {
    // The completion callback holds a raw `this`, so the tween must not outlive the component.
    _tween.Kill();
}

void TweenAnimation::Build(bool play) {
    // Otherwise the old tween would go on writing to the object beside the new one.
    _tween.Kill();
    _built = true;
    Transform* t = transform();
    switch (animationType) {
        case TweenAnimationType::Move:
            _tween = DOMove(t, endValueV3, duration);
            break;
        case TweenAnimationType::LocalMove:
            _tween = DOLocalMove(t, endValueV3, duration);
            break;
        case TweenAnimationType::Rotate:
            _tween = DORotate(t, endValueV3, duration, rotateMode);
            break;
        case TweenAnimationType::LocalRotate:
            _tween = DOLocalRotate(t, endValueV3, duration, rotateMode);
            break;
        case TweenAnimationType::Scale:
            _tween = DOScale(t, endValueV3, duration);
            break;
        case TweenAnimationType::PunchPosition:
            _tween = DOPunchPosition(t, endValueV3, duration, vibrato, elasticity);
            break;
        case TweenAnimationType::PunchRotation:
            _tween = DOPunchRotation(t, endValueV3, duration, vibrato, elasticity);
            break;
        case TweenAnimationType::PunchScale:
            _tween = DOPunchScale(t, endValueV3, duration, vibrato, elasticity);
            break;
        case TweenAnimationType::ShakePosition:
            _tween = DOShakePosition(t, duration, endValueV3, vibrato, randomness, false, fadeOut);
            break;
        case TweenAnimationType::ShakeRotation:
            _tween = DOShakeRotation(t, duration, endValueV3, vibrato, randomness, fadeOut);
            break;
        case TweenAnimationType::ShakeScale:
            _tween = DOShakeScale(t, duration, endValueV3, vibrato, randomness, fadeOut);
            break;
        case TweenAnimationType::CameraOrthoSize:
        case TweenAnimationType::CameraBackgroundColor: {
            auto* cam = GetComponent<Camera>();
            if (!cam) {
                Debug::LogError(
                    Format("TweenAnimation on {0} animates a camera but the object has none", name()));
                _tween = Tween();
                return;
            }
            if (animationType == TweenAnimationType::CameraOrthoSize)
                _tween = DOOrthoSize(cam, endValueFloat, duration);
            else
                _tween = DOColor(cam, endValueColor, duration);
            break;
        }
    }
    // Each loop lasts `duration` and the delay counts once: delay 1, duration 2 and 3 loops
    // complete at 7 seconds. Endless loops never reach `onComplete` by running.
    _tween.SetDelay(delay)
        .SetEase(easeType)
        .SetLoops(loops, loopType)
        .SetRelative(isRelative)
        .SetUpdate(isUnscaled)
        .SetAutoKill(autoKill)
        .OnComplete([this] { onComplete.Invoke(); });
    // New tweens start out playing; paused before its first step, this one does not use up its
    // delay either.
    if (!play) _tween.Pause();
}

void TweenAnimation::DOPlay() {
    // A completed tween kept by `autoKill` false is still active, so Play leaves it at its end;
    // DORestart runs it again.
    if (!_built || !_tween.IsActive())
        Build(true);
    else
        _tween.Play();
}
void TweenAnimation::DOPause() {
    _tween.Pause();
}
void TweenAnimation::DORestart() {
    if (_tween.IsActive())
        _tween.Restart();
    else
        Build(true);
}
void TweenAnimation::DORewind() {
    // Has no effect inside `onComplete` when `autoKill` is on: the end values stay.
    _tween.Rewind();
}
void TweenAnimation::DOComplete() {
    _tween.Complete();
}
void TweenAnimation::DOKill() {
    _tween.Kill();
}
void TweenAnimation::RecreateTween() {
    Build(autoPlay);
}
void TweenAnimation::RecreateTweenAndPlay() {
    Build(true);
}

}  // namespace engine
