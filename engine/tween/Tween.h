#pragma once
// Tweens, sequences and delayed calls.
//
//   _moveTween = DOMove(transform(), target, 0.5f).SetEase(EaseType::InQuad).OnComplete([this] { Land(); });
//   co_await DOScale(transform(), 1.2f, 0.2f).SetLoops(2, LoopType::Yoyo);
//   DelayedCall(0.5f, [this] { Show(); }).SetTarget(this);
//
// A tween never acts inside the call that made it: it gets its first update at the next tween update of
// the frame, and reads its start values then (after its delay, or when its sequence reaches it). Handles
// are weak: once a tween is finished or killed every call on its handle does nothing. A tween dies
// silently with its target; a value tween or delayed call whose callbacks use an object should be tied to
// it with SetTarget, so that they never run after it is destroyed.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"

namespace engine {

// How a looping tween repeats.
enum class LoopType {
    Restart,      // each loop starts again from the start value
    Yoyo,         // each loop is one leg: 2 loops = there and back
    Incremental,  // each loop adds the end - start change again
};

class Sequence;

// The tween library's own machinery (pooled cores, plugins, handle operations); game code uses the handles.
namespace detail {

struct TweenCore;

// How a running tween's frame step writes its value: straight into a transform or a field for the usual
// shortcuts, through its plugin for the rest, or not at all (delayed calls).
enum class StepKind : uint8_t {
    Plugin,
    Nothing,
    Position,
    LocalPosition,
    LocalScale,
    PositionAxis,
    LocalPositionAxis,
    LocalScaleAxis,
    Float,
    Color,
    Setter,  // a value tween's own setter, copied out of its plugin (see SetterStep)
};

// A value tween's step with no call into its plugin: the start and change values and a copy of the
// setter, side by side in `bytes`, and the function that writes start + change * t through that copy.
struct SetterStep {
    static constexpr size_t kSize = 32;
    void (*write)(const unsigned char* bytes, float t) = nullptr;
    unsigned char bytes[kSize];
};

// What a tween drives. Lives inside the pooled core (no allocation for the usual targets).
struct TweenPlugin {
    virtual ~TweenPlugin() = default;
    StepKind kind = StepKind::Plugin;
    // Reads the start values (the tween's first active moment); relative and speed-based options are
    // resolved here. Returns the distance the tween covers, for speed-based tweens.
    virtual float Setup(TweenCore& core) = 0;
    // `t` is the eased progress of the leg (0 = start values, 1 = end values; may leave [0, 1]), `loop`
    // the number of completed loops (used by incremental loops).
    virtual void Apply(TweenCore& core, float t, int loop) = 0;
    // A value tween whose setter is small and plain hands out its step (after Setup); others say no.
    virtual bool CopySetterStep(SetterStep&) const { return false; }
};

// The member of a sequence at its place on the sequence's time line.
struct SequenceItem {
    float at = 0;
    TweenCore* tween = nullptr;  // null for a callback
    std::function<void()> callback;
    bool fired = false;
};

struct TweenCore {
    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    ~TweenCore() { DestroyPlugin(); }

    // What every step reads comes first, together, so that a frame's walk touches few cache lines.
    // Identity: a handle matches while `generation` is the one it was made with.
    uint32_t generation = 1;
    bool alive = false;
    bool isSequence = false;
    bool playing = true;
    bool started = false;  // start values read
    bool startFired = false;
    bool completed = false;
    bool unscaled = false;
    bool easeParams = false;
    EaseType ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    int loops = 1;  // -1: endless
    int completedLoops = 0;
    float duration = 0;
    float delay = 0;
    float fullPosition = 0;       // time since its first update, delay included
    float position = 0;           // time after the delay, loops included
    TweenCore* parent = nullptr;  // the sequence that owns it
    // The object it animates; the tween dies silently with it.
    std::shared_ptr<Object::Life> targetLife;
    std::function<float(float)> customEase;
    std::function<void()> onUpdate;
    // The plugin, built in place.
    static constexpr size_t kPluginSize = 160;
    TweenPlugin* plugin = nullptr;
    std::unique_ptr<TweenPlugin> bigPlugin;  // the rare plugin that does not fit
    alignas(std::max_align_t) unsigned char storage[kPluginSize];

    // Options.
    float overshoot = kDefaultOvershoot;
    float period = 0;
    bool relative = false;
    bool speedBased = false;
    bool autoKill = true;

    // State.
    bool completing = false;  // inside its own OnComplete
    bool inGraveyard = false;
    // Its place in the manager's running list (a top-level tween), or kNotListed.
    static constexpr uint32_t kNotListed = 0xFFFFFFFFu;
    uint32_t listed = kNotListed;

    // Callbacks.
    std::function<void()> action;  // a delayed call's own action, at each loop end
    std::function<void()> onStart, onStepComplete, onComplete, onKill;
    std::function<void(int)> onWaypoint;

    Object* target = nullptr;
    // The manager's list of the tweens on the same target, and the creation order they are killed in.
    TweenCore* prevOnTarget = nullptr;
    TweenCore* nextOnTarget = nullptr;
    uint64_t serial = 0;

    // Sequences.
    std::vector<SequenceItem> items;
    float sequenceDuration = 0;
    float lastAt = 0;  // where the last member, callback or interval went (Join uses it)

    template <typename P, typename... A>
    P* EmplacePlugin(A&&... args) {
        DestroyPlugin();
        if constexpr (sizeof(P) <= kPluginSize && alignof(P) <= alignof(std::max_align_t)) {
            P* p = new (storage) P(std::forward<A>(args)...);
            plugin = p;
            return p;
        } else {
            auto owned = std::make_unique<P>(std::forward<A>(args)...);
            P* p = owned.get();
            bigPlugin = std::move(owned);
            plugin = p;
            return p;
        }
    }
    void DestroyPlugin() {
        if (plugin && !bigPlugin) plugin->~TweenPlugin();
        plugin = nullptr;
        bigPlugin.reset();
    }

    bool targetLost() const { return targetLife && !targetLife->object; }
    float EaseAt(float t) const;
};

TweenCore* NewCore(bool isSequence);

// Handle operations, shared by tweens and sequences.
struct TweenOps {
    static void Play(TweenCore* c);
    static void Pause(TweenCore* c);
    static void Restart(TweenCore* c);
    static void Rewind(TweenCore* c);
    static void Complete(TweenCore* c);
    static void Kill(TweenCore* c, bool complete);
    static void SetTarget(TweenCore* c, Object* target);
    static void SetLoops(TweenCore* c, int loops, LoopType type);
    // After an option changed: the running list takes it from the core again.
    static void Changed(TweenCore* c);
    static float Elapsed(const TweenCore* c);
    static int CompletedLoops(const TweenCore* c);
};

}  // namespace detail

// The handle API of tweens and sequences; every option returns the handle for chaining.
template <typename Self>
class TweenHandle {
public:
    TweenHandle() = default;

    // Options. Set them before the tween starts (in the same call chain).
    // Waits `seconds` before it starts (never below 0).
    Self& SetDelay(float seconds) {
        return Do([&](auto* c) { c->delay = seconds > 0 ? seconds : 0.0f; });
    }
    // One of the standard curves (OutQuad unless set).
    Self& SetEase(EaseType e) {
        return Do([&](auto* c) {
            c->ease = e;
            c->easeParams = false;
            c->customEase = nullptr;
        });
    }
    // Back: overshoot. Elastic: amplitude and period.
    Self& SetEase(EaseType e, float overshootOrAmplitude, float period = 0) {
        return Do([&](auto* c) {
            c->ease = e;
            c->easeParams = true;
            c->overshoot = overshootOrAmplitude;
            c->period = period;
            c->customEase = nullptr;
        });
    }
    // A custom curve over [0, 1], such as an animation curve's Evaluate.
    Self& SetEase(std::function<float(float)> curve) {
        return Do([&](auto* c) { c->customEase = std::move(curve); });
    }
    // loops = -1: endless.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Do([&](auto* c) { detail::TweenOps::SetLoops(c, loops, type); });
    }
    // The end value is an offset from the start value.
    Self& SetRelative(bool relative = true) {
        return Do([&](auto* c) { c->relative = relative; });
    }
    // Real time instead of game time (ignores the time scale).
    Self& SetUpdate(bool unscaled) {
        return Do([&](auto* c) { c->unscaled = unscaled; });
    }
    // The duration given is a speed in units per second; the duration follows from the distance.
    Self& SetSpeedBased(bool speedBased = true) {
        return Do([&](auto* c) { c->speedBased = speedBased; });
    }
    // false: the tween stays alive when complete, for Restart and Rewind; kill it yourself.
    Self& SetAutoKill(bool autoKill) {
        return Do([&](auto* c) { c->autoKill = autoKill; });
    }
    // Ties the tween to an object: it dies silently with it, and DOTween::Kill(object) finds it.
    Self& SetTarget(const Object* target) {
        return Do([&](auto* c) { detail::TweenOps::SetTarget(c, const_cast<Object*>(target)); });
    }

    // Called when it first gets past its delay.
    Self& OnStart(std::function<void()> fn) {
        return Do([&](auto* c) { c->onStart = std::move(fn); });
    }
    // Called after each of its updates.
    Self& OnUpdate(std::function<void()> fn) {
        return Do([&](auto* c) { c->onUpdate = std::move(fn); });
    }
    // Called at the end of each loop.
    Self& OnStepComplete(std::function<void()> fn) {
        return Do([&](auto* c) { c->onStepComplete = std::move(fn); });
    }
    // Called when it reaches its end.
    Self& OnComplete(std::function<void()> fn) {
        return Do([&](auto* c) { c->onComplete = std::move(fn); });
    }
    // Called when it dies, however it dies.
    Self& OnKill(std::function<void()> fn) {
        return Do([&](auto* c) { c->onKill = std::move(fn); });
    }
    // Paths: the index of the waypoint reached, in the list handed to the path.
    Self& OnWaypointChange(std::function<void(int)> fn) {
        return Do([&](auto* c) { c->onWaypoint = std::move(fn); });
    }

    // Control. Members of a sequence are controlled through their sequence only.
    void Play() { detail::TweenOps::Play(top()); }          // resumes it
    void Pause() { detail::TweenOps::Pause(top()); }        // holds it where it is
    void TogglePause() { IsPlaying() ? Pause() : Play(); }  // Pause when playing, else Play
    // From the start values, playing.
    void Restart() { detail::TweenOps::Restart(top()); }
    // Back to the start values, paused at 0.
    void Rewind() { detail::TweenOps::Rewind(top()); }
    // Jumps to the end and fires OnComplete (an auto-killing tween then dies).
    void Complete() { detail::TweenOps::Complete(top()); }
    // Plain: nothing of it fires but OnKill. complete = true: like Complete(), then dies.
    void Kill(bool complete = false) { detail::TweenOps::Kill(top(), complete); }

    // Alive: not killed, and not finished with auto-kill.
    bool IsActive() const { return core() != nullptr; }
    // Active, not paused and not complete.
    bool IsPlaying() const {
        auto* c = core();
        return c && c->playing && !c->completed;
    }
    // Active and at its end (a tween kept with SetAutoKill(false)).
    bool IsComplete() const {
        auto* c = core();
        return c && c->completed;
    }
    // Seconds played after the delay, loops included.
    float Elapsed() const {
        auto* c = core();
        return c ? detail::TweenOps::Elapsed(c) : 0.0f;
    }
    // One loop's length in seconds (0 once dead).
    float Duration() const {
        auto* c = core();
        return c ? (c->isSequence ? c->sequenceDuration : c->duration) : 0.0f;
    }
    // How many loops it finished.
    int CompletedLoops() const {
        auto* c = core();
        return c ? detail::TweenOps::CompletedLoops(c) : 0;
    }

    // co_await: ends when the tween completes or dies (killed, or its target destroyed).
    Wait ToWait() const {
        detail::TweenCore* c = _core;
        uint32_t gen = _gen;
        Wait w;
        w.kind = Wait::Kind::Condition;
        w.done = [c, gen] {
            return !c || c->generation != gen || !c->alive || c->completed || c->targetLost();
        };
        return w;
    }

    explicit operator bool() const { return IsActive(); }  // IsActive()
    // Forgets the tween (does not kill it).
    void Reset() { _core = nullptr; }

    // Internal.
    // The live core behind the handle, or null.
    detail::TweenCore* core() const {
        return _core && _core->alive && _core->generation == _gen ? _core : nullptr;
    }
    uint32_t generation() const { return _gen; }  // the core generation the handle was made with

protected:
    explicit TweenHandle(detail::TweenCore* c) : _core(c), _gen(c ? c->generation : 0) {}
    template <typename F>
    Self& Do(F&& f) {
        if (auto* c = core()) {
            f(c);
            detail::TweenOps::Changed(c);
        }
        return static_cast<Self&>(*this);
    }
    detail::TweenCore* top() const {
        auto* c = core();
        return c && !c->parent ? c : nullptr;
    }

    detail::TweenCore* _core = nullptr;
    uint32_t _gen = 0;
};

// A handle on one tween (or, converted, a sequence).
class Tween : public TweenHandle<Tween> {
public:
    Tween() = default;
    explicit Tween(detail::TweenCore* c) : TweenHandle<Tween>(c) {}  // a handle on a live core
    inline Tween(const Sequence& s);                                 // the same sequence as a plain handle
    // The same tween.
    bool operator==(const Tween& o) const { return _core == o._core && _gen == o._gen; }
};

using Tweener = Tween;  // the other name the game uses

// A handle on a sequence: tweens and callbacks on one time line, with one ease, loops and callbacks.
class Sequence : public TweenHandle<Sequence> {
public:
    Sequence() = default;
    // A handle on a live sequence core.
    explicit Sequence(detail::TweenCore* c) : TweenHandle<Sequence>(c) {}

    // At the end of the time line.
    Sequence& Append(const Tween& t);
    // At the start of the last member, callback or interval added.
    Sequence& Join(const Tween& t);
    // At `at` seconds; the time line grows to fit.
    Sequence& Insert(float at, const Tween& t);
    Sequence& AppendInterval(float seconds);  // an empty stretch at the end
    // Moves everything later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);            // a callback at the end
    Sequence& InsertCallback(float at, std::function<void()> fn);  // a callback at `at` seconds
    // A callback at the start.
    Sequence& PrependCallback(std::function<void()> fn) { return InsertCallback(0, std::move(fn)); }
};

inline Tween::Tween(const Sequence& s) : TweenHandle<Tween>(s.core()) {}

// The values a value tween can drive: start + change * t.
template <typename T>
struct TweenTraits {
    static T Lerp(const T& start, const T& change, float t) { return start + change * t; }
    static float Distance(const T& change) { return change.magnitude(); }
};
template <>
struct TweenTraits<float> {
    static float Lerp(float start, float change, float t) { return start + change * t; }
    static float Distance(float change) { return change < 0 ? -change : change; }
};
template <>
struct TweenTraits<int> {
    static int Lerp(int start, int change, float t) {
        return start + static_cast<int>(std::lround(static_cast<double>(change) * t));
    }
    static float Distance(int change) { return static_cast<float>(change < 0 ? -change : change); }
};
template <>
struct TweenTraits<Color> {
    static Color Lerp(const Color& start, const Color& change, float t) { return start + change * t; }
    static float Distance(const Color& c) { return std::sqrt(c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a); }
};

namespace detail {

template <typename T, typename Getter, typename Setter>
struct ValuePlugin final : TweenPlugin {
    ValuePlugin(Getter g, Setter s, const T& end) : get(std::move(g)), set(std::move(s)), endValue(end) {}
    float Setup(TweenCore& core) override {
        start = get();
        T end = core.relative ? start + endValue : endValue;
        change = end - start;
        return TweenTraits<T>::Distance(change);
    }
    void Apply(TweenCore&, float t, int loop) override {
        set(TweenTraits<T>::Lerp(start, change, t + static_cast<float>(loop)));
    }

    // The setter goes after the two values, aligned; it must be copyable as bytes, fit, and keep no state
    // of its own between calls (a mutable lambda would change only the copy).
    static constexpr size_t kSetterAt =
        (2 * sizeof(T) + alignof(Setter) - 1) / alignof(Setter) * alignof(Setter);
    static constexpr bool kCopiesOut =
        std::is_trivially_copyable_v<T> && std::is_trivially_copyable_v<Setter> &&
        std::is_trivially_destructible_v<Setter> && std::is_invocable_v<const Setter&, T> &&
        alignof(Setter) <= 8 && kSetterAt + sizeof(Setter) <= SetterStep::kSize;
    bool CopySetterStep(SetterStep& out) const override {
        if constexpr (kCopiesOut) {
            std::memcpy(out.bytes, &start, sizeof(T));
            std::memcpy(out.bytes + sizeof(T), &change, sizeof(T));
            std::memcpy(out.bytes + kSetterAt, static_cast<const void*>(&set), sizeof(Setter));
            out.write = &Write;
            return true;
        } else {
            return false;
        }
    }
    // Everything is copied out of `bytes` before the setter runs: it may make tweens, and move them.
    static void Write(const unsigned char* bytes, float t) {
        if constexpr (kCopiesOut) {
            T s, c;
            std::memcpy(&s, bytes, sizeof(T));
            std::memcpy(&c, bytes + sizeof(T), sizeof(T));
            alignas(Setter) unsigned char copy[sizeof(Setter)];
            std::memcpy(copy, bytes + kSetterAt, sizeof(Setter));
            (*std::launder(reinterpret_cast<Setter*>(copy)))(TweenTraits<T>::Lerp(s, c, t));
        }
    }

    Getter get;
    Setter set;
    T endValue, start{}, change{};
};

// Rotations go the shortest way (slerp); relative ends are applied after the start rotation.
template <typename Getter, typename Setter>
struct QuaternionPlugin final : TweenPlugin {
    QuaternionPlugin(Getter g, Setter s, const Quaternion& end)
        : get(std::move(g)), set(std::move(s)), endValue(end) {}
    float Setup(TweenCore& core) override {
        start = get();
        end = core.relative ? start * endValue : endValue;
        return Quaternion::Angle(start, end);
    }
    void Apply(TweenCore&, float t, int) override { set(Quaternion::SlerpUnclamped(start, end, t)); }
    Getter get;
    Setter set;
    Quaternion endValue, start, end;
};

// A tween with nothing to drive: delayed calls.
struct EmptyPlugin final : TweenPlugin {
    EmptyPlugin() { kind = StepKind::Nothing; }
    float Setup(TweenCore&) override { return 0; }
    void Apply(TweenCore&, float, int) override {}
};

// The usual shortcuts' values, read and written straight (a transform's vector or one axis of it, a float
// or a colour field), so that a running tween's frame step writes them with no call through a pointer.
// The values are kept as floats: x y z for vectors, r g b a for colours, the first one for floats.
struct DirectPlugin final : TweenPlugin {
    // `where` is the transform for the transform kinds, else the field; `axis` 0-2 picks x, y or z.
    DirectPlugin(StepKind k, void* where_, int axis_, const float* end, int count)
        : where(where_), axis(axis_) {
        kind = k;
        for (int i = 0; i < count; ++i) endValue[i] = end[i];
    }
    float Setup(TweenCore& core) override;
    void Apply(TweenCore& core, float t, int loop) override;
    void* where;
    int axis;
    float endValue[4]{}, start[4]{}, change[4]{};
};

Tween MakeTween(TweenCore* c, float duration);
// A tween of a direct value, tied to `target`.
Tween DirectTween(Object* target, StepKind kind, void* where, int axis, const float* end, int count,
                  float duration);

}  // namespace detail

class DOTween {
public:
    // A value tween over a getter and a setter (float, int, Vector2, Vector3, Color, Quaternion).
    template <typename Getter, typename Setter, typename T>
    static Tween To(Getter getter, Setter setter, const T& endValue, float duration) {
        using V = std::decay_t<T>;
        detail::TweenCore* c = detail::NewCore(false);
        if constexpr (std::is_same_v<V, Quaternion>)
            c->EmplacePlugin<detail::QuaternionPlugin<Getter, Setter>>(std::move(getter), std::move(setter),
                                                                       endValue);
        else
            c->EmplacePlugin<detail::ValuePlugin<V, Getter, Setter>>(std::move(getter), std::move(setter),
                                                                     endValue);
        return detail::MakeTween(c, duration);
    }
    // A value tween from `from` to `to`, handing each value to `onValue` (no target).
    template <typename T, typename F>
    static Tween To(const T& from, const T& to, float duration, F onValue) {
        return DOTween::To([from] { return from; }, std::move(onValue), to, duration);
    }

    static engine::Sequence Sequence();  // a new empty sequence

    // Kills every tween and sequence whose target is `target`; returns how many.
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);     // kills every tween; returns how many
    static bool IsTweening(const Object* target);  // whether a live tween has that target
    // How many tweens and sequences are alive (members of sequences not counted).
    static int TotalPlayingTweens();
};

// Runs `action` after `delay` seconds of real time (game time when `unscaled` is false), never inside
// this call, even with delay 0. SetLoops(n) repeats it every `delay` seconds, n times.
Tween DelayedCall(float delay, std::function<void()> action, bool unscaled = true);

// Kills the tweens on a target (the usual shortcut on a transform or camera).
inline int DOKill(const Object* target, bool complete = false) {
    return DOTween::Kill(target, complete);
}

}  // namespace engine
