/*
 * Builds rotation, jump and path tweens from plugins, and single-axis tweens through DirectTween.
 * The plugin builders share one order: take a core, emplace the plugin, make the tween, then tie
 * it to the transform. A plugin's Setup reads the starting pose and returns the size of the change
 * or the length of the way; Apply then writes the pose for a progress k. Setup has to come before
 * Apply, which works from the values Setup stored.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

using detail::TweenCore;
using detail::TweenPlugin;

Vector3 PositionOf(Transform* t, bool local) {
    return local ? t->localPosition() : t->position();
}
void SetPositionOf(Transform* t, bool local, const Vector3& p) {
    if (local)
        t->SetLocalPosition(p);
    else
        t->SetPosition(p);
}

// Euler angles, read once at the start and written whole each update, so that angles beyond 360 and
// incremental turns survive.
struct EulerPlugin final : TweenPlugin {
    EulerPlugin(Transform* t_, bool local_, const Vector3& end, RotateMode mode_)
        : t(t_), local(local_), endValue(end), mode(mode_) {}
    float Setup(TweenCore& core) override {
        start = local ? t->localEulerAngles() : t->eulerAngles();
        // A relative end is the turn itself, so the mode is not consulted: a relative 360 stays a
        // full turn even with Fast.
        if (core.relative) {
            change = endValue;
        } else if (mode == RotateMode::FastBeyond360) {
            change = endValue - start;
        } else {
            // From 350 to 10 this gives 20, not -340, on each axis separately.
            change = Vector3(Mathf::DeltaAngle(start.x, endValue.x), Mathf::DeltaAngle(start.y, endValue.y),
                             Mathf::DeltaAngle(start.z, endValue.z));
        }
        return change.magnitude();
    }
    // Counts from the stored start, never from the current angles, so errors don't build up. Each
    // whole `loop` adds one more change: start 0, change 90, k 0.5 and loop 2 give 225.
    void Apply(TweenCore&, float k, int loop) override {
        Vector3 e = start + change * (k + static_cast<float>(loop));
        if (local)
            t->SetLocalEulerAngles(e);
        else
            t->SetEulerAngles(e);
    }
    Transform* t;
    bool local;
    Vector3 endValue, start, change;
    RotateMode mode;
};

// Moves in a straight line from start to end and lays one parabola per hop on top of its y.
struct JumpPlugin final : TweenPlugin {
    // At least one jump, since zero would keep `hops` at 0 and flatten the arc.
    JumpPlugin(Transform* t_, bool local_, const Vector3& end, float power_, int jumps_)
        : t(t_), local(local_), endValue(end), power(power_), jumps(std::max(jumps_, 1)) {}
    float Setup(TweenCore& core) override {
        start = PositionOf(t, local);
        end = core.relative ? start + endValue : endValue;
        return Vector3::Distance(start, end);
    }
    void Apply(TweenCore&, float k, int loop) override {
        Vector3 change = end - start;
        Vector3 p = start + change * (k + static_cast<float>(loop));
        float hops = k * static_cast<float>(jumps);
        // How far it is through the current hop. With 2 jumps and k 0.25, hops is 0.5 and h is
        // 0.5, where 4 * h * (1 - h) peaks at 1 and the lift equals `power`.
        float h = hops - std::floor(hops);
        // An easing curve can overshoot the 0 to 1 range; without this test k = 1.1 with one jump
        // would start another hop, lifted by 0.36 * power.
        if (k > 0 && k < 1) p.y += power * 4 * h * (1 - h);
        SetPositionOf(t, local, p);
    }
    Transform* t;
    bool local;
    Vector3 endValue, start, end;
    float power;
    int jumps;
};

// Through the waypoints at an even speed: each segment is measured in `resolution` steps.
struct PathPlugin final : TweenPlugin {
    // Resolution is a divisor in Setup and At, so it is kept at 1 or more.
    PathPlugin(Transform* t_, bool local_, std::vector<Vector3> points_, PathType type_, int resolution_)
        : t(t_),
          local(local_),
          points(std::move(points_)),
          type(type_),
          resolution(std::max(resolution_, 1)) {}

    // Measures the path by summing short chords, filling the distance tables that At and Apply
    // search. The starting position becomes node 0, so points[i] is nodes[i + 1]; that is the
    // reason for the `next + 1` lookups in Apply.
    float Setup(TweenCore&) override {
        nodes.clear();
        nodes.push_back(PositionOf(t, local));
        nodes.insert(nodes.end(), points.begin(), points.end());
        const int segments = static_cast<int>(nodes.size()) - 1;
        // One entry per measuring step plus the 0 at the start: 3 segments at resolution 10 need
        // 31.
        steps.assign(static_cast<size_t>(std::max(segments, 0) * resolution + 1), 0.0f);
        nodeLength.assign(nodes.size(), 0.0f);
        float total = 0;
        Vector3 prev = nodes[0];
        for (int s = 0; s < segments; ++s) {
            for (int i = 1; i <= resolution; ++i) {
                Vector3 p = Point(s, static_cast<float>(i) / static_cast<float>(resolution));
                total += Vector3::Distance(prev, p);
                prev = p;
                steps[static_cast<size_t>(s * resolution + i)] = total;
            }
            nodeLength[static_cast<size_t>(s + 1)] = total;
        }
        length = total;
        next = 0;
        lastDistance = 0;
        return length;
    }

    // Places the transform first and reports waypoints afterwards, so a callback sees the object
    // already moved. The loop number is ignored: each loop covers the same path.
    void Apply(TweenCore& core, float k, int) override {
        if (nodes.size() < 2) return;
        // Clamped so that an overshooting ease waits at an end of the path instead of leaving it.
        float s = Mathf::Clamp(k, 0.0f, 1.0f) * length;
        SetPositionOf(t, local, At(s));
        if (s < lastDistance) {
            // Going back (rewind, restart): the points ahead are reported again on the way forward.
            next = 0;
            // Strictly less here, but <= when going forward: a waypoint exactly at s stays
            // unreported and comes up again on the next forward update.
            while (next < static_cast<int>(points.size()) && nodeLength[static_cast<size_t>(next + 1)] < s)
                ++next;
            lastDistance = s;
            return;
        }
        lastDistance = s;
        // The callback may kill this tween, and its core may then serve another one; `alive` alone
        // would not reveal that, so the generation is compared too.
        const uint32_t gen = core.generation;
        // A long step can pass several waypoints; they are reported in order within this one
        // update.
        while (next < static_cast<int>(points.size()) && nodeLength[static_cast<size_t>(next + 1)] <= s) {
            // Advanced before the callback, so a tween paused there does not report the same point
            // again when it resumes.
            int index = next++;
            if (!core.onWaypoint) continue;
            core.onWaypoint(index);
            if (!core.alive || core.generation != gen) return;
            if (!core.playing) {
                // Held on the point it reached until Play.
                SetPositionOf(t, local, points[static_cast<size_t>(index)]);
                return;
            }
        }
    }

    // Position on one segment, u running from 0 at its first node to 1 at its second. The curve
    // needs a neighbour on each side; the first and last segments repeat their own end node in
    // place of the absent one. It passes through p1 at u = 0 and p2 at u = 1.
    Vector3 Point(int segment, float u) const {
        const Vector3& p1 = nodes[static_cast<size_t>(segment)];
        const Vector3& p2 = nodes[static_cast<size_t>(segment + 1)];
        if (type == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, u);
        const Vector3& p0 = segment > 0 ? nodes[static_cast<size_t>(segment - 1)] : p1;
        const Vector3& p3 =
            segment + 2 < static_cast<int>(nodes.size()) ? nodes[static_cast<size_t>(segment + 2)] : p2;
        float u2 = u * u, u3 = u2 * u;
        return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 +
                (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
               0.5f;
    }

    // Converts a distance into a point, which is what keeps the speed even where the curve
    // parameter alone would not.
    Vector3 At(float s) const {
        if (s >= length) return nodes.back();
        // Finds the first step beyond s; one exists because s is below `length`. Steps of equal
        // distance, as from repeated points, are skipped together.
        auto it = std::upper_bound(steps.begin(), steps.end(), s);
        size_t i = static_cast<size_t>(std::max<std::ptrdiff_t>(it - steps.begin(), 1));
        float a = steps[i - 1], b = steps[i];
        float frac = b > a ? (s - a) / (b - a) : 0.0f;
        // With resolution 10 and i = 14, step 13 lies in segment 1, and u is (3 + frac) / 10.
        int segment = static_cast<int>((i - 1) / static_cast<size_t>(resolution));
        float u = (static_cast<float>((i - 1) % static_cast<size_t>(resolution)) + frac) /
                  static_cast<float>(resolution);
        return Point(segment, u);
    }

    Transform* t;
    bool local;
    std::vector<Vector3> points;
    PathType type;
    int resolution;
    std::vector<Vector3> nodes;
    std::vector<float> steps;       // distance at each measuring step
    std::vector<float> nodeLength;  // distance at each node
    float length = 0;
    int next = 0;  // the next waypoint to report
    // Distance at the previous update; a smaller new one means the tween is going backwards.
    float lastDistance = 0;
};

Tween Rotate(Transform* t, bool local, const Vector3& euler, float duration, RotateMode mode) {
    TweenCore* c = detail::NewCore(false);
    c->EmplacePlugin<EulerPlugin>(t, local, euler, mode);
    return detail::MakeTween(c, duration).SetTarget(t);
}
Tween Jump(Transform* t, bool local, const Vector3& end, float power, int jumps, float duration) {
    TweenCore* c = detail::NewCore(false);
    c->EmplacePlugin<JumpPlugin>(t, local, end, power, jumps);
    return detail::MakeTween(c, duration).SetTarget(t);
}
Tween Path(Transform* t, bool local, std::vector<Vector3> points, float duration, PathType type,
           int resolution) {
    TweenCore* c = detail::NewCore(false);
    c->EmplacePlugin<PathPlugin>(t, local, std::move(points), type, resolution);
    return detail::MakeTween(c, duration).SetTarget(t);
}

}  // namespace

Tween detail::AxisTween(Transform* t, TransformVector vector, float Vector3::*axis, float to,
                        float duration) {
    const StepKind kind = vector == TransformVector::Position        ? StepKind::PositionAxis
                          : vector == TransformVector::LocalPosition ? StepKind::LocalPositionAxis
                                                                     : StepKind::LocalScaleAxis;
    // The member pointer becomes an index of 0, 1 or 2; anything other than x or y counts as z.
    const int index = axis == &Vector3::x ? 0 : axis == &Vector3::y ? 1 : 2;
    return DirectTween(t, kind, t, index, &to, 1, duration);
}

Tween DORotate(Transform* t, const Vector3& euler, float duration, RotateMode mode) {
    return Rotate(t, false, euler, duration, mode);
}
Tween DOLocalRotate(Transform* t, const Vector3& euler, float duration, RotateMode mode) {
    return Rotate(t, true, euler, duration, mode);
}
Tween DOJump(Transform* t, const Vector3& end, float power, int jumps, float duration) {
    return Jump(t, false, end, power, jumps, duration);
}
Tween DOLocalJump(Transform* t, const Vector3& end, float power, int jumps, float duration) {
    return Jump(t, true, end, power, jumps, duration);
}
// The path mode is left unnamed and unused, as its enum has a single value.
Tween DOPath(Transform* t, std::vector<Vector3> points, float duration, PathType type, PathMode,
             int resolution) {
    return Path(t, false, std::move(points), duration, type, resolution);
}
Tween DOLocalPath(Transform* t, std::vector<Vector3> points, float duration, PathType type, PathMode,
                  int resolution) {
    return Path(t, true, std::move(points), duration, type, resolution);
}

}  // namespace engine
