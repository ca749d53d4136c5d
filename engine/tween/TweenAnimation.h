#pragma once
// A tween that designers set up on a scene object: what it animates, to where, how long and how. It is
// built at Start (playing at once when `autoPlay`), and game code drives it by the DO... operations.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/TransformTweens.h"

namespace engine {

enum class TweenAnimationType {
    Move,
    LocalMove,
    Rotate,
    LocalRotate,
    Scale,
    PunchPosition,
    PunchRotation,
    PunchScale,
    ShakePosition,
    ShakeRotation,
    ShakeScale,
    CameraOrthoSize,        // the Camera on this object
    CameraBackgroundColor,  // the Camera on this object
};

class TweenAnimation : public Component {
public:
    // Set in the scene
    TweenAnimationType animationType = TweenAnimationType::Move;
    Vector3 endValueV3;       // moves, rotations, scales; the strength of punches and shakes
    float endValueFloat = 0;  // orthographic size
    Color endValueColor;
    float duration = 1;
    float delay = 0;
    EaseType easeType = kDefaultEase;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    bool isRelative = false;
    bool isUnscaled = false;
    bool autoPlay = true;
    bool autoKill = true;
    RotateMode rotateMode = RotateMode::Fast;
    int vibrato = 10;
    float elasticity = 1;
    float randomness = 90;
    bool fadeOut = true;
    SceneEvent<> onComplete;

    void Start() override;
    void OnDestroy() override;

    void DOPlay();
    void DOPause();
    // From the start values it read when it was built (built afresh when it was killed).
    void DORestart();
    void DORewind();
    void DOComplete();
    void DOKill();
    // Kills the tween and builds it again, reading the start values now; it plays only when `autoPlay`.
    void RecreateTween();
    void RecreateTweenAndPlay();

    const Tween& tween() const { return _tween; }

private:
    void Build(bool play);

    Tween _tween;
    bool _built = false;
};

}  // namespace engine
