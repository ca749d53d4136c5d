#pragma once
// The engine's one tween manager: updates tweens, sequences and delayed calls in the frame's tween phase,
// the scaled ones first, then the unscaled ones, each in creation order.
#include <cstdint>
#include <vector>

#include "engine/core/System.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenManager : public EngineSystem {
public:
    TweenManager();
    ~TweenManager() override;

    // The running engine's manager (made on first use).
    static TweenManager& Get();
    // The running engine's manager, or null when none was made.
    static TweenManager* current() { return s_current; }

    void OnPhase(FramePhase phase) override;

    int Kill(const Object* target, bool complete);  // kills the tweens on a target; returns how many
    int KillAll(bool complete);                     // kills every tween; returns how many
    bool IsTweening(const Object* target) const;    // a live tween has that target
    int aliveCount() const;                         // live top-level tweens
    // Spare pooled tweens, for the benchmark and tests.
    size_t pooledCount() const;

    // Internal.
    detail::TweenCore* Acquire(bool isSequence);  // a fresh core from the pool, listed
    void Bury(detail::TweenCore* c);              // a dead core back to the pool at the phase end
    void Update(detail::TweenCore* c, float dt);  // advances one top-level core by `dt`

    // Moves a core to `position` (delay included) on its time line: reads start values when it first gets
    // past its delay, applies values and fires its callbacks. `jump` (Complete) fires only OnComplete of
    // the core itself. Returns false when the core died inside.
    static bool Goto(detail::TweenCore* c, float fullPosition, bool jump);
    static void ApplyStart(detail::TweenCore* c);  // back to the start values, position 0
    static void StartCore(detail::TweenCore* c);   // reads the start values
    // OnComplete of a top-level tween, then its auto-kill.
    static void FinishTop(detail::TweenCore* c);

    // Internal: keeps the list of the tweens on each target in step with a core's target.
    void Retarget(detail::TweenCore* c, Object* target);
    // Internal: the running list. Unlist takes a core off it (dead, or now in a sequence); Settle hands a
    // core its running state back from the list, so that it can be read or changed.
    void Unlist(detail::TweenCore* c);
    void Settle(detail::TweenCore* c);
    float ElapsedOf(const detail::TweenCore* c) const;
    int CompletedLoopsOf(const detail::TweenCore* c) const;

    // Internal. One listed (top-level) tween as the frame's walk sees it, in creation order. A plain tween
    // past its start runs fast, on the clock it names: the record alone holds its time and loop, and its
    // step reads nothing but the record and writes its target. Anything else (starting, a loop's end with
    // callbacks, the end, callbacks, a paused or changed tween) runs Slow, through the core. Gone records
    // are dropped now and then.
    enum class Mode : uint8_t { Slow, FastScaled, FastUnscaled, Gone };
    struct alignas(64) Running {
        float full;  // seconds since its first update, delay included
        float delay;
        float duration;  // one loop
        // The step stays in `loop` while its position (full - delay) is below this: a little short of the
        // loop's end and of the last loop's end. Past it, the exact division decides.
        float until;
        int32_t loop;  // the loop it is in
        Mode mode;
        detail::StepKind kind;
        uint8_t ease;  // an EaseType
        uint8_t flags;
        union {
            void* target;  // the transform or field of a direct value, else the plugin
            void (*write)(const unsigned char*, float);  // the copied step of a Setter kind
        };
        // A direct value's start (0-3) and change (4-7), or a Setter kind's bytes.
        alignas(8) float values[8];
    };
    static_assert(sizeof(Running) == 64);

private:
    void Compact();
    void MarkDeadSilently(detail::TweenCore* c);
    void TargetDying(const Object* target);

    template <bool kFetchAhead>
    void Walk(size_t n, bool ofUnscaled, float dt, size_t& others);
    bool EnterLoop(size_t i, float position);
    void SlowStep(size_t i, float dt);
    void Promote(size_t i, detail::TweenCore* c);
    void SettleAt(size_t i);
    void DropGone();

    // The tweens of each target, in the order they took it, are a list threaded through the cores whose
    // ends sit in the target's life record: Kill(target) and IsTweening(target) walk only that list.
    std::vector<detail::TweenCore*> _killStack;  // snapshots of Kill(target), nested calls on top
    uint64_t _serial = 0;

    static TweenManager* s_current;
    std::vector<Running> _running;                  // top-level tweens in creation order
    std::vector<detail::TweenCore*> _runningCores;  // the core of each record
    size_t _gone = 0;                               // Gone records not dropped yet
    std::vector<detail::TweenCore*> _graveyard;     // dead, released at the end of the phase
    std::vector<detail::TweenCore*> _releasing;
    bool _updating = false;
};

}  // namespace engine
