#pragma once
// Tween shortcuts on transforms: moves, rotations, scales, punches, shakes, jumps and paths. Each one is
// tied to its transform: it dies silently with it, and DOKill(transform) finds it.
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

// How a rotation tween reads its Euler end angles.
enum class RotateMode {
    Fast,           // each Euler axis takes the short way (|change| <= 180)
    FastBeyond360,  // the literal Euler values: -360 is one full turn
};

// Straight segments between the waypoints, or a smooth curve through them.
enum class PathType { Linear, CatmullRom };
// Paths move in all three axes.
enum class PathMode { Full3D };

// Full: each swing picks its own direction; Harmonic: swings alternate sides, more regular.
enum class ShakeRandomnessMode { Full, Harmonic };

// The plugins and builders behind the shortcuts.
namespace detail {

// An overshooting wave around the start value that settles back on it.
template <typename Getter, typename Setter>
struct PunchPlugin final : TweenPlugin {
    PunchPlugin(Getter g, Setter s, const Vector3& punch_, int vibrato_, float elasticity_)
        : get(std::move(g)),
          set(std::move(s)),
          punch(punch_),
          vibrato(vibrato_ < 1 ? 1 : vibrato_),
          elasticity(Mathf::Clamp01(elasticity_)) {}
    float Setup(TweenCore&) override {
        start = get();
        return punch.magnitude();
    }
    void Apply(TweenCore&, float t, int) override {
        if (t <= 0 || t >= 1) {
            set(start);
            return;
        }
        float wave = std::sin(t * Mathf::PI * static_cast<float>(vibrato));
        if (wave < 0) wave *= elasticity;  // how far it swings back past the start
        set(start + punch * (wave * (1 - t)));
    }
    Getter get;
    Setter set;
    Vector3 punch, start;
    int vibrato;
    float elasticity;
};

// Random swings from the effects stream; replayable (Rewind, Restart) from its own seed.
template <typename Getter, typename Setter>
struct ShakePlugin final : TweenPlugin {
    ShakePlugin(Getter g, Setter s, const Vector3& strength_, bool planar_, int vibrato_, float randomness_,
                bool snapping_, bool fadeOut_, ShakeRandomnessMode mode_)
        : get(std::move(g)),
          set(std::move(s)),
          strength(strength_),
          planar(planar_),
          vibrato(vibrato_ < 1 ? 1 : vibrato_),
          randomness(Mathf::Clamp(randomness_, 0.0f, 180.0f)),
          snapping(snapping_),
          fadeOut(fadeOut_),
          mode(mode_) {}

    float Setup(TweenCore& core) override {
        start = get();
        seed = Random::Effects().NextU32();
        swings = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * core.duration)));
        Reseed();
        return strength.magnitude();
    }
    void Apply(TweenCore&, float t, int) override {
        if (t <= 0 || t >= 1) {
            set(start);
            return;
        }
        float f = t * static_cast<float>(swings);
        int k = std::min(static_cast<int>(f), swings - 1);
        Seek(k);
        Vector3 v = start + Vector3::LerpUnclamped(a, b, f - static_cast<float>(k));
        if (snapping) v = Vector3(std::round(v.x), std::round(v.y), std::round(v.z));
        set(v);
    }

    void Reseed() {
        rng.Seed(seed);
        angle = rng.Range(0.0f, 360.0f);
        segment = 0;
        a = Vector3::zero();
        b = Next(1);
    }
    // Points a = swing k, b = swing k + 1 (swing 0 and the last are the rest position).
    void Seek(int k) {
        if (k < segment) Reseed();
        while (segment < k) {
            ++segment;
            a = b;
            b = Next(segment + 1);
        }
    }
    Vector3 Next(int i) {
        if (i >= swings) return Vector3::zero();
        float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(swings) : 1.0f;
        bool harmonic = mode == ShakeRandomnessMode::Harmonic;
        float spread = harmonic ? randomness * 0.25f : randomness;
        if (planar) {
            angle += 180 + rng.Range(-spread, spread);
            float r = angle * Mathf::Deg2Rad;
            return Vector3(std::cos(r), std::sin(r), 0) * (strength.x * fade);
        }
        // Per axis: alternating sides, each swing's size shortened at random.
        float side = (i % 2) ? 1.0f : -1.0f;
        auto axis = [&](float s) {
            float cut = harmonic ? rng.value() * spread / 360.0f : rng.value() * spread / 180.0f;
            return s * side * fade * (1 - cut);
        };
        float x = axis(strength.x), y = axis(strength.y), z = axis(strength.z);
        return Vector3(x, y, z);
    }

    Getter get;
    Setter set;
    Vector3 strength, start;
    bool planar;
    int vibrato;
    float randomness;
    bool snapping, fadeOut;
    ShakeRandomnessMode mode;
    uint32_t seed = 0;
    int swings = 2;
    RandomStream rng;
    float angle = 0;
    int segment = 0;
    Vector3 a, b;
};

// A punch of the vector `g` reads and `s` writes, tied to `target`.
template <typename Getter, typename Setter>
Tween Punch(Object* target, Getter g, Setter s, const Vector3& punch, float duration, int vibrato,
            float elasticity) {
    TweenCore* c = NewCore(false);
    c->EmplacePlugin<PunchPlugin<Getter, Setter>>(std::move(g), std::move(s), punch, vibrato, elasticity);
    return MakeTween(c, duration).SetTarget(target);
}

// A shake of the vector `g` reads and `s` writes, tied to `target`.
template <typename Getter, typename Setter>
Tween Shake(Object* target, Getter g, Setter s, const Vector3& strength, bool planar, float duration,
            int vibrato, float randomness, bool snapping, bool fadeOut, ShakeRandomnessMode mode) {
    TweenCore* c = NewCore(false);
    c->EmplacePlugin<ShakePlugin<Getter, Setter>>(std::move(g), std::move(s), strength, planar, vibrato,
                                                  randomness, snapping, fadeOut, mode);
    return MakeTween(c, duration).SetTarget(target);
}

// The transform vectors whose single axes the per-axis shortcuts drive.
enum class TransformVector { Position, LocalPosition, LocalScale };
// A tween of one axis of a transform vector; the other two axes are read afresh on every update.
Tween AxisTween(Transform* t, TransformVector vector, float Vector3::*axis, float to, float duration);
// A tween of a whole transform vector (kind Position, LocalPosition or LocalScale).
inline Tween VectorTween(Transform* t, StepKind kind, const Vector3& to, float duration) {
    const float end[3] = {to.x, to.y, to.z};
    return DirectTween(t, kind, t, 0, end, 3, duration);
}

}  // namespace detail

// Moves.
// Moves to a world position.
inline Tween DOMove(Transform* t, const Vector3& to, float duration) {
    return detail::VectorTween(t, detail::StepKind::Position, to, duration);
}
// Moves the world x only.
inline Tween DOMoveX(Transform* t, float to, float duration) {
    return detail::AxisTween(t, detail::TransformVector::Position, &Vector3::x, to, duration);
}
// Moves the world y only.
inline Tween DOMoveY(Transform* t, float to, float duration) {
    return detail::AxisTween(t, detail::TransformVector::Position, &Vector3::y, to, duration);
}
// Moves the world z only.
inline Tween DOMoveZ(Transform* t, float to, float duration) {
    return detail::AxisTween(t, detail::TransformVector::Position, &Vector3::z, to, duration);
}
// Moves to a local position.
inline Tween DOLocalMove(Transform* t, const Vector3& to, float duration) {
    return detail::VectorTween(t, detail::StepKind::LocalPosition, to, duration);
}
// Moves the local x only.
inline Tween DOLocalMoveX(Transform* t, float to, float duration) {
    return detail::AxisTween(t, detail::TransformVector::LocalPosition, &Vector3::x, to, duration);
}
// Moves the local y only.
inline Tween DOLocalMoveY(Transform* t, float to, float duration) {
    return detail::AxisTween(t, detail::TransformVector::LocalPosition, &Vector3::y, to, duration);
}
// Moves the local z only.
inline Tween DOLocalMoveZ(Transform* t, float to, float duration) {
    return detail::AxisTween(t, detail::TransformVector::LocalPosition, &Vector3::z, to, duration);
}

// Rotations to Euler angles in degrees.
// Turns to world Euler angles.
Tween DORotate(Transform* t, const Vector3& euler, float duration, RotateMode mode = RotateMode::Fast);
// Turns to local Euler angles.
Tween DOLocalRotate(Transform* t, const Vector3& euler, float duration, RotateMode mode = RotateMode::Fast);
// Turns to a world rotation, the shortest way.
inline Tween DORotateQuaternion(Transform* t, const Quaternion& to, float duration) {
    return DOTween::To([t] { return t->rotation(); }, [t](Quaternion q) { t->SetRotation(q); }, to, duration)
        .SetTarget(t);
}
// Turns to a local rotation, the shortest way.
inline Tween DOLocalRotateQuaternion(Transform* t, const Quaternion& to, float duration) {
    return DOTween::To([t] { return t->localRotation(); }, [t](Quaternion q) { t->SetLocalRotation(q); }, to,
                       duration)
        .SetTarget(t);
}

// Scales (local).
// Scales to a local scale.
inline Tween DOScale(Transform* t, const Vector3& to, float duration) {
    return detail::VectorTween(t, detail::StepKind::LocalScale, to, duration);
}
// Scales to a uniform local scale.
inline Tween DOScale(Transform* t, float to, float duration) {
    return DOScale(t, Vector3(to, to, to), duration);
}
// Scales the local x only.
inline Tween DOScaleX(Transform* t, float to, float duration) {
    return detail::AxisTween(t, detail::TransformVector::LocalScale, &Vector3::x, to, duration);
}
// Scales the local y only.
inline Tween DOScaleY(Transform* t, float to, float duration) {
    return detail::AxisTween(t, detail::TransformVector::LocalScale, &Vector3::y, to, duration);
}
// Scales the local z only.
inline Tween DOScaleZ(Transform* t, float to, float duration) {
    return detail::AxisTween(t, detail::TransformVector::LocalScale, &Vector3::z, to, duration);
}

// Punches: a wave of `vibrato` swings that ends where it started; elasticity 0 never swings back past
// the start, 1 swings back as far.
// Punches the local position.
inline Tween DOPunchPosition(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                             float elasticity = 1) {
    return detail::Punch(
        t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, punch, duration,
        vibrato, elasticity);
}
// Punches the local scale.
inline Tween DOPunchScale(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                          float elasticity = 1) {
    return detail::Punch(
        t, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, punch, duration, vibrato,
        elasticity);
}
// Punches the local Euler angles.
inline Tween DOPunchRotation(Transform* t, const Vector3& punch, float duration, int vibrato = 10,
                             float elasticity = 1) {
    return detail::Punch(
        t, [t] { return t->localEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); }, punch,
        duration, vibrato, elasticity);
}

// Shakes of about `vibrato` swings a second, ending where they started. A single strength shakes in the
// x-y plane; a vector strength shakes each axis by its own amount. randomness is in degrees (0-180).
// Shakes the local position, each axis by its own strength.
inline Tween DOShakePosition(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                             float randomness = 90, bool snapping = false, bool fadeOut = true,
                             ShakeRandomnessMode mode = ShakeRandomnessMode::Full) {
    return detail::Shake(
        t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, strength, false,
        duration, vibrato, randomness, snapping, fadeOut, mode);
}
// Shakes the local position in the x-y plane.
inline Tween DOShakePosition(Transform* t, float duration, float strength = 1, int vibrato = 10,
                             float randomness = 90, bool snapping = false, bool fadeOut = true,
                             ShakeRandomnessMode mode = ShakeRandomnessMode::Full) {
    return detail::Shake(
        t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); },
        Vector3(strength, strength, 0), true, duration, vibrato, randomness, snapping, fadeOut, mode);
}
// Shakes the local Euler angles.
inline Tween DOShakeRotation(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true,
                             ShakeRandomnessMode mode = ShakeRandomnessMode::Full) {
    return detail::Shake(
        t, [t] { return t->localEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); }, strength,
        false, duration, vibrato, randomness, false, fadeOut, mode);
}
// Shakes the local scale.
inline Tween DOShakeScale(Transform* t, float duration, const Vector3& strength, int vibrato = 10,
                          float randomness = 90, bool fadeOut = true,
                          ShakeRandomnessMode mode = ShakeRandomnessMode::Full) {
    return detail::Shake(
        t, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, strength, false,
        duration, vibrato, randomness, false, fadeOut, mode);
}

// Moves to `end` in `jumps` hops of height `power`.
// Jumps in world space.
Tween DOJump(Transform* t, const Vector3& end, float power, int jumps, float duration);
// Jumps in local space.
Tween DOLocalJump(Transform* t, const Vector3& end, float power, int jumps, float duration);

// From the current position through `points`, at an even speed along the way. OnWaypointChange reports
// the index in `points` of each point reached (points[0] at once when the object starts on it), the last
// one before OnComplete; pausing in that callback holds the tween there until Play.
// Follows world points.
Tween DOPath(Transform* t, std::vector<Vector3> points, float duration, PathType type = PathType::Linear,
             PathMode mode = PathMode::Full3D, int resolution = 10);
// Follows local points.
Tween DOLocalPath(Transform* t, std::vector<Vector3> points, float duration, PathType type = PathType::Linear,
                  PathMode mode = PathMode::Full3D, int resolution = 10);

}  // namespace engine
