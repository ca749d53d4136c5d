#pragma once
// A tween that designers set up on a scene object: what it animates, to where, how long and how. It is
// built at Start (playing at once when `autoPlay`), and game code drives it by the DO... operations.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/TransformTweens.h"

namespace engine {

// What a designer-set tween animates.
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
    Vector3 endValueV3;                        // moves, rotations, scales; the strength of punches and shakes
    float endValueFloat = 0;                   // orthographic size
    Color endValueColor;                       // background colour
    float duration = 1;                        // seconds
    float delay = 0;                           // seconds before it starts
    EaseType easeType = kDefaultEase;          // its curve
    int loops = 1;                             // -1: endless
    LoopType loopType = LoopType::Restart;     // how it loops
    bool isRelative = false;                   // the end value is an offset
    bool isUnscaled = false;                   // runs on real time
    bool autoPlay = true;                      // plays when built
    bool autoKill = true;                      // dies when complete
    RotateMode rotateMode = RotateMode::Fast;  // how rotations read their end angles
    int vibrato = 10;                          // punches and shakes: swings
    float elasticity = 1;                      // punches: how far back past the start
    float randomness = 90;                     // shakes: degrees of spread
    bool fadeOut = true;                       // shakes: calm down towards the end
    SceneEvent<> onComplete;                   // raised when it completes

    void Start() override;      // builds the tween
    void OnDestroy() override;  // kills it

    void DOPlay();   // plays (builds it when killed)
    void DOPause();  // pauses
    // From the start values it read when it was built (built afresh when it was killed).
    void DORestart();
    void DORewind();    // back to the start values, paused
    void DOComplete();  // jumps to the end
    void DOKill();      // kills the tween
    // Kills the tween and builds it again, reading the start values now; it plays only when `autoPlay`.
    void RecreateTween();
    void RecreateTweenAndPlay();  // the same, then plays

    const Tween& tween() const { return _tween; }  // the tween built, maybe dead

private:
    void Build(bool play);

    Tween _tween;
    bool _built = false;
};

}  // namespace engine
