#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/tween/Timeline.h"

namespace engine {

using detail::TweenCore;

namespace {

// Cores live for the whole program and are reused, so a handle never points at freed memory, not even
// after its engine is gone: it only sees a newer generation.
struct Pool {
    static constexpr size_t kChunk = 256;
    std::vector<std::unique_ptr<TweenCore[]>> chunks;
    std::vector<TweenCore*> spare;
    // Cores that were sequences keep their member list's memory; sequences take those first.
    std::vector<TweenCore*> spareSequences;

    TweenCore* Take(bool isSequence) {
        auto& first = isSequence ? spareSequences : spare;
        auto& second = isSequence ? spare : spareSequences;
        if (first.empty() && second.empty()) {
            chunks.push_back(std::make_unique<TweenCore[]>(kChunk));
            TweenCore* block = chunks.back().get();
            // Either list may come to hold every core: no growth when they come back.
            spare.reserve(chunks.size() * kChunk);
            spareSequences.reserve(chunks.size() * kChunk);
            for (size_t i = kChunk; i-- > 0;) spare.push_back(&block[i]);
        }
        auto& from = first.empty() ? second : first;
        TweenCore* c = from.back();
        from.pop_back();
        return c;
    }
    void Give(TweenCore* c) { (c->items.capacity() > 0 ? spareSequences : spare).push_back(c); }
    size_t size() const { return spare.size() + spareSequences.size(); }
};
Pool& ThePool() {
    static Pool pool;
    return pool;
}

// Back to the defaults, keeping the generation and the sequence list's capacity.
void ResetCore(TweenCore* c) {
    c->alive = false;
    c->isSequence = false;
    c->parent = nullptr;
    c->duration = 0;
    c->delay = 0;
    c->ease = kDefaultEase;
    c->easeParams = false;
    c->overshoot = kDefaultOvershoot;
    c->period = 0;
    c->customEase = nullptr;
    c->loops = 1;
    c->loopType = LoopType::Restart;
    c->relative = c->unscaled = c->speedBased = false;
    c->autoKill = true;
    c->action = nullptr;
    c->onStart = c->onUpdate = c->onStepComplete = c->onComplete = c->onKill = nullptr;
    c->onWaypoint = nullptr;
    c->target = nullptr;
    c->targetLife.reset();
    c->playing = true;
    c->started = c->startFired = c->completed = c->completing = false;
    c->inGraveyard = c->inList = false;
    c->fullPosition = c->position = 0;
    c->completedLoops = 0;
    c->items.clear();
    c->sequenceDuration = c->lastAt = 0;
    c->DestroyPlugin();
}

// Dead at once for every handle; the memory is reused only after the tween phase is over.
void MarkDead(TweenCore* c) {
    if (!c->alive) return;
    c->alive = false;
    ++c->generation;
    for (auto& item : c->items)
        if (item.tween) MarkDead(item.tween);
    if (TweenManager* m = TweenManager::current()) m->Bury(c);
}

void KillCore(TweenCore* c, bool fireOnKill) {
    if (!c->alive) return;
    MarkDead(c);
    // The callback is not cleared before the core is released, so it can run after the handles died.
    if (fireOnKill && c->onKill) c->onKill();
}

bool Dead(const TweenCore* c, uint32_t gen) {
    return !c->alive || c->generation != gen;
}

float SpanOf(const TweenCore* m) {
    float d = m->isSequence ? m->sequenceDuration : m->duration;
    return m->delay + d * static_cast<float>(std::max(m->loops, 1));
}

// Moves a sequence's members to local time `u`: in insertion order forwards, reversed backwards.
bool ApplySequence(TweenCore* s, float u, bool forward) {
    uint32_t gen = s->generation;
    const size_t n = s->items.size();
    for (size_t k = 0; k < n; ++k) {
        auto& item = s->items[forward ? k : n - 1 - k];
        if (!item.tween) {
            if (u < item.at) {
                item.fired = false;
            } else if (forward && !item.fired) {
                item.fired = true;
                if (item.callback) item.callback();
                if (Dead(s, gen)) return false;
            }
            continue;
        }
        TweenCore* m = item.tween;
        TweenManager::Goto(m, u - item.at, false);
        if (Dead(s, gen)) return false;
    }
    return true;
}

bool MemberTargetLost(const TweenCore* s) {
    for (const auto& item : s->items)
        if (item.tween &&
            (item.tween->targetLost() || (item.tween->isSequence && MemberTargetLost(item.tween))))
            return true;
    return false;
}

// Values back to the start of the time line, members in reverse order, flags cleared.
void ResetSequenceMembers(TweenCore* s) {
    for (size_t k = s->items.size(); k-- > 0;) {
        auto& item = s->items[k];
        item.fired = false;
        if (item.tween) TweenManager::ApplyStart(item.tween);
    }
}

}  // namespace

namespace detail {

float TweenCore::EaseAt(float t) const {
    if (customEase) return customEase(t);
    return easeParams ? Ease(ease, t, overshoot, period) : Ease(ease, t);
}

TweenCore* NewCore(bool isSequence) {
    return TweenManager::Get().Acquire(isSequence);
}

Tween MakeTween(TweenCore* c, float duration) {
    c->duration = duration;
    return Tween(c);
}

void TweenOps::Play(TweenCore* c) {
    if (c) c->playing = true;
}
void TweenOps::Pause(TweenCore* c) {
    if (c) c->playing = false;
}
void TweenOps::Restart(TweenCore* c) {
    if (!c) return;
    TweenManager::ApplyStart(c);
    c->playing = true;
}
void TweenOps::Rewind(TweenCore* c) {
    if (!c) return;
    // Inside the OnComplete of an auto-killing tween the end values stay: it dies right after.
    if (c->completing && c->autoKill) return;
    TweenManager::ApplyStart(c);
    c->playing = false;
}
void TweenOps::Complete(TweenCore* c) {
    if (!c || c->completed) return;
    TweenManager::Goto(c, c->fullPosition, true);
}
void TweenOps::Kill(TweenCore* c, bool complete) {
    if (!c) return;
    uint32_t gen = c->generation;
    if (complete && !c->completed) {
        TweenManager::Goto(c, c->fullPosition, true);
        if (Dead(c, gen)) return;
    }
    KillCore(c, true);
}
void TweenOps::SetTarget(TweenCore* c, Object* target) {
    if (TweenManager* m = TweenManager::current())
        m->Retarget(c, target);
    else
        c->target = target;
    if (target)
        c->targetLife = target->life();
    else
        c->targetLife.reset();
}
void TweenOps::SetLoops(TweenCore* c, int loops, LoopType type) {
    c->loops = loops < 0 ? -1 : std::max(loops, 1);
    c->loopType = type;
}

}  // namespace detail

// ---------------------------------------------------------------------------------------------------------
// Handles and facade

Sequence DOTween::Sequence() {
    return engine::Sequence(detail::NewCore(true)).SetEase(EaseType::Linear);
}

int DOTween::Kill(const Object* target, bool complete) {
    auto* m = TweenManager::current();
    return m && target ? m->Kill(target, complete) : 0;
}
int DOTween::KillAll(bool complete) {
    auto* m = TweenManager::current();
    return m ? m->KillAll(complete) : 0;
}
bool DOTween::IsTweening(const Object* target) {
    auto* m = TweenManager::current();
    return m && m->IsTweening(target);
}
int DOTween::TotalPlayingTweens() {
    auto* m = TweenManager::current();
    return m ? m->aliveCount() : 0;
}

Tween DelayedCall(float delay, std::function<void()> action, bool unscaled) {
    TweenCore* c = detail::NewCore(false);
    c->EmplacePlugin<detail::EmptyPlugin>();
    c->action = std::move(action);
    c->ease = EaseType::Linear;
    c->unscaled = unscaled;
    return detail::MakeTween(c, delay);
}

Sequence& Sequence::Insert(float at, const Tween& t) {
    TweenCore* s = core();
    TweenCore* m = t.core();
    if (!s || !m) return *this;
    if (m == s || m->parent) throw std::logic_error("a tween can be in one sequence only, once");
    if (m->started || m->fullPosition > 0) throw std::logic_error("a running tween cannot join a sequence");
    if (s->started) throw std::logic_error("a sequence cannot grow once it has started");
    if (at < 0) at = 0;
    m->parent = s;
    s->items.push_back({at, m, nullptr, false});
    s->sequenceDuration = std::max(s->sequenceDuration, at + SpanOf(m));
    s->lastAt = at;
    return *this;
}
Sequence& Sequence::Append(const Tween& t) {
    TweenCore* s = core();
    return s ? Insert(s->sequenceDuration, t) : *this;
}
Sequence& Sequence::Join(const Tween& t) {
    TweenCore* s = core();
    return s ? Insert(s->lastAt, t) : *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    TweenCore* s = core();
    if (!s) return *this;
    if (s->started) throw std::logic_error("a sequence cannot grow once it has started");
    s->lastAt = s->sequenceDuration;
    s->sequenceDuration += std::max(seconds, 0.0f);
    return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
    TweenCore* s = core();
    if (!s || seconds <= 0) return *this;
    if (s->started) throw std::logic_error("a sequence cannot grow once it has started");
    for (auto& item : s->items) item.at += seconds;
    s->sequenceDuration += seconds;
    s->lastAt = 0;
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    TweenCore* s = core();
    return s ? InsertCallback(s->sequenceDuration, std::move(fn)) : *this;
}
Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    TweenCore* s = core();
    if (!s) return *this;
    if (s->started) throw std::logic_error("a sequence cannot grow once it has started");
    if (at < 0) at = 0;
    s->items.push_back({at, nullptr, std::move(fn), false});
    s->sequenceDuration = std::max(s->sequenceDuration, at);
    s->lastAt = at;
    return *this;
}

// ---------------------------------------------------------------------------------------------------------
// The manager

TweenManager* TweenManager::s_current = nullptr;

TweenManager::TweenManager() {
    s_current = this;
    _list.reserve(1024);
    _graveyard.reserve(1024);
    _releasing.reserve(1024);
}

TweenManager::~TweenManager() {
    // The scenes are gone: nothing may fire now.
    for (TweenCore* c : _list) MarkDeadSilently(c);
    _updating = false;
    Compact();
    if (s_current == this) s_current = nullptr;
}

void TweenManager::MarkDeadSilently(TweenCore* c) {
    if (!c->alive) return;
    c->alive = false;
    ++c->generation;
    for (auto& item : c->items)
        if (item.tween) MarkDeadSilently(item.tween);
    Bury(c);
}

TweenManager& TweenManager::Get() {
    return Engine::Get().GetSystem<TweenManager>();
}

TweenCore* TweenManager::Acquire(bool isSequence) {
    TweenCore* c = ThePool().Take(isSequence);
    c->alive = true;
    c->isSequence = isSequence;
    c->inList = true;
    c->serial = ++_serial;
    _list.push_back(c);
    return c;
}

namespace {
// The product's high bits folded down: objects sit at regular strides, which the low bits alone repeat.
size_t HashTarget(const Object* target) {
    const uint64_t h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(target)) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h ^ (h >> 32));
}
}  // namespace

size_t TweenManager::FindSlot(const Object* target) const {
    const size_t mask = _byTarget.size() - 1;
    size_t i = HashTarget(target) & mask;
    while (_byTarget[i].target && _byTarget[i].target != target) i = (i + 1) & mask;
    return i;
}

void TweenManager::GrowTargets() {
    std::vector<TargetSlot> old;
    old.swap(_byTarget);
    _byTarget.resize(old.empty() ? 1024 : old.size() * 2);
    for (const TargetSlot& slot : old)
        if (slot.target) _byTarget[FindSlot(slot.target)] = slot;
}

// Backward-shift deletion: later slots of the same probe run move up, so lookups need no tombstones.
void TweenManager::EraseSlot(size_t i) {
    const size_t mask = _byTarget.size() - 1;
    size_t j = i;
    for (;;) {
        j = (j + 1) & mask;
        if (!_byTarget[j].target) break;
        const size_t home = HashTarget(_byTarget[j].target) & mask;
        const bool stays = i <= j ? (i < home && home <= j) : (i < home || home <= j);
        if (stays) continue;
        _byTarget[i] = _byTarget[j];
        i = j;
    }
    _byTarget[i] = TargetSlot{};
    --_targetCount;
}

void TweenManager::Retarget(TweenCore* c, Object* target) {
    if (c->target == target) {
        if (target) c->targetLife = target->life();
        return;
    }
    const size_t at = c->target && !_byTarget.empty() ? FindSlot(c->target) : 0;
    if (c->target && !_byTarget.empty() && _byTarget[at].target == c->target) {
        const size_t i = at;
        TargetSlot& slot = _byTarget[i];
        (c->prevOnTarget ? c->prevOnTarget->nextOnTarget : slot.head) = c->nextOnTarget;
        (c->nextOnTarget ? c->nextOnTarget->prevOnTarget : slot.tail) = c->prevOnTarget;
        c->prevOnTarget = c->nextOnTarget = nullptr;
        if (!slot.head) EraseSlot(i);
    }
    c->prevOnTarget = c->nextOnTarget = nullptr;
    c->target = target;
    if (!target) {
        c->targetLife.reset();
        return;
    }
    c->targetLife = target->life();
    if ((_targetCount + 1) * 2 > _byTarget.size()) GrowTargets();
    const size_t i = FindSlot(target);
    TargetSlot& slot = _byTarget[i];
    if (!slot.target) {
        slot.target = target;
        ++_targetCount;
    }
    c->prevOnTarget = slot.tail;
    (slot.tail ? slot.tail->nextOnTarget : slot.head) = c;
    slot.tail = c;
}

void TweenManager::Bury(TweenCore* c) {
    if (c->inGraveyard) return;
    c->inGraveyard = true;
    _graveyard.push_back(c);
}

namespace {
bool LeavesList(TweenCore* c) {
    if (c->alive && !c->parent) return false;
    c->inList = false;
    return true;
}
}  // namespace

void TweenManager::Compact() {
    if (_updating) return;
    // The tween phase sweeps the list as it walks it; a tween killed behind that walk (or outside the
    // phase, when the manager goes) is still listed, and must leave before its core goes back to the pool,
    // or a new tween taking that core would be listed twice.
    for (TweenCore* c : _graveyard)
        if (c->inList) {
            std::erase_if(_list, LeavesList);
            break;
        }
    // Releasing a callback can run destructors that kill more tweens: take the graveyard in turns.
    auto& pool = ThePool();
    while (!_graveyard.empty()) {
        _releasing.swap(_graveyard);
        for (TweenCore* c : _releasing) {
            if (c->inList) {
                std::erase(_list, c);
                c->inList = false;
            }
            Retarget(c, nullptr);
            ResetCore(c);
            pool.Give(c);
        }
        _releasing.clear();
    }
}

namespace {
// The curves most tweens use, without a call (the same arithmetic as Ease); the others through it.
inline float QuickEase(const TweenCore* c, float t) {
    if (c->customEase || c->easeParams) return c->EaseAt(t);
    switch (c->ease) {
        case EaseType::Linear:
            return t;
        case EaseType::InQuad:
            return t * t;
        case EaseType::OutQuad:
            return -t * (t - 2);
        case EaseType::InOutQuad:
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        default:
            return Ease(c->ease, t);
    }
}

// What a plain step reads (the head of the core, where its hot fields and the usual plugin are), fetched
// ahead of the walk.
inline void PrefetchStep(const TweenCore* c) {
    const char* head = reinterpret_cast<const char*>(c);
    __builtin_prefetch(head);
    __builtin_prefetch(head + 64);
    __builtin_prefetch(head + 128);
    __builtin_prefetch(head + 192);
}
}  // namespace

void TweenManager::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Tweens) return;
    Engine& e = Engine::Get();
    const float scaled = e.deltaTime();
    const float unscaled = e.unscaledDeltaTime();
    // Updates the first `n` listed tweens of one clock and sweeps the dead out of the list in the same
    // walk. Swapping (not copying) keeps every core listed once, so that a callback walking the list
    // mid-sweep sees each tween once. Returns how many of the `n` stay listed; `others` counts the tweens
    // of the other clock it met.
    auto walk = [this](size_t n, bool ofUnscaled, float dt, size_t& others) {
        size_t kept = 0;
        others = 0;
        constexpr size_t kAhead = 6;
        for (size_t i = 0; i < n; ++i) {
            TweenCore* c = _list[i];
            if (i + kAhead < n) PrefetchStep(_list[i + kAhead]);
            if (c->unscaled == ofUnscaled)
                Update(c, dt);
            else
                ++others;
            if (LeavesList(c)) continue;
            if (kept != i) std::swap(_list[kept], _list[i]);
            ++kept;
        }
        const size_t stay = kept;
        // Tweens made during the walk keep their place after the survivors, in creation order.
        for (size_t i = n; i < _list.size(); ++i) {
            if (LeavesList(_list[i])) continue;
            std::swap(_list[kept], _list[i]);
            ++kept;
        }
        _list.resize(kept);
        return stay;
    };
    // Tweens made inside this phase's callbacks get their first update next frame.
    _updating = true;
    size_t others = 0;
    const size_t n = walk(_list.size(), false, scaled, others);
    // The unscaled clock gets a walk of its own only when there are unscaled tweens.
    if (others > 0) walk(n, true, unscaled, others);
    _updating = false;
    Compact();
}

void TweenManager::Update(TweenCore* c, float dt) {
    if (!c->alive || c->parent || !c->playing || c->completed) return;
    // A sequence goes with any of its members' targets: its callbacks are about them.
    if (c->targetLost() || (c->isSequence && MemberTargetLost(c))) {
        KillCore(c, false);
        return;
    }
    if (dt <= 0) return;  // a frozen clock holds the tween where it is
    const float full = c->fullPosition + dt;
    // The usual step: a started tween moving on inside the loop it is in, with nothing to fire. The same
    // arithmetic as the full path below, without its checks.
    if (!c->isSequence && c->started && c->startFired && !c->onUpdate && c->duration > 0 && full >= c->delay && c->plugin) {
        const float d = c->duration;
        const float position = full - c->delay;
        const bool ends = c->loops >= 0 && position >= d * static_cast<float>(c->loops);
        if (!ends) {
            const int loop = static_cast<int>(position / d);  // position >= 0: the floor
            if (loop == c->completedLoops) {
                const float progress =
                    std::clamp((position - static_cast<float>(loop) * d) / d, 0.0f, 1.0f);
                const bool back = c->loopType == LoopType::Yoyo && (loop % 2) == 1;
                c->fullPosition = full;
                c->plugin->Apply(*c, QuickEase(c, back ? 1 - progress : progress),
                                 c->loopType == LoopType::Incremental ? loop : 0);
                // Goto sets these after the values; a setter that kills the tween leaves them be.
                if (c->alive) c->position = position;
                return;
            }
        }
    }
    Goto(c, full, false);
}

void TweenManager::StartCore(TweenCore* c) {
    c->started = true;
    if (c->plugin && !c->targetLost()) {
        float distance = c->plugin->Setup(*c);
        if (c->speedBased && !c->isSequence) c->duration = c->duration > 0 ? distance / c->duration : 0.0f;
    }
}

void TweenManager::ApplyStart(TweenCore* c) {
    if (c->started) {
        if (c->isSequence)
            ResetSequenceMembers(c);
        else if (c->plugin && !c->targetLost())
            c->plugin->Apply(*c, 0.0f, 0);
    }
    c->fullPosition = c->position = 0;
    c->completed = false;
    c->completedLoops = 0;
}

void TweenManager::FinishTop(TweenCore* c) {
    uint32_t gen = c->generation;
    c->completing = true;
    if (c->onComplete) c->onComplete();
    if (Dead(c, gen)) return;
    c->completing = false;
    if (c->autoKill && c->completed) KillCore(c, true);
}

namespace {

using detail::TimelinePoint;

// A member only moves when its sequence moves it somewhere new; `full` is kept to its time line.
bool MemberMoves(TweenCore* c, int loops, float& full) {
    const float dur = c->isSequence ? c->sequenceDuration : c->duration;
    float span = c->delay + (dur > 0 ? dur * static_cast<float>(loops) : 0.0f);
    full = std::clamp(full, -1.0f, span);
    return !(full == c->fullPosition && c->started);
}

// Not reached yet, or a sequence went back before this member's start.
void HoldBeforeDelay(TweenCore* c, float full) {
    if (c->started && (c->position > 0 || c->completed)) TweenManager::ApplyStart(c);
    if (c->started) c->fullPosition = full;
}

// Reads the start values the first time round and fires OnStart once. False when the core died inside.
bool EnsureStarted(TweenCore* c) {
    const uint32_t gen = c->generation;
    if (!c->started) TweenManager::StartCore(c);
    if (!c->startFired) {
        c->startFired = true;
        if (c->onStart) {
            c->onStart();
            if (Dead(c, gen)) return false;
        }
    }
    return true;
}

// Applies the values of point `at` (a loop `d` long): a sequence's members, leg by leg, or the plugin.
bool ApplyValues(TweenCore* c, const TimelinePoint& at, float d, bool forward, bool jump) {
    const uint32_t gen = c->generation;
    auto legT = [c](int leg, float progress) {
        bool back = c->loopType == LoopType::Yoyo && (leg % 2) == 1;
        return c->EaseAt(back ? 1 - progress : progress);
    };
    if (c->isSequence) {
        if (!jump && forward) {
            // Finish every leg this update leaves before starting the next.
            for (int leg = c->completedLoops; leg < at.loop; ++leg) {
                bool back = c->loopType == LoopType::Yoyo && (leg % 2) == 1;
                if (!ApplySequence(c, back ? 0.0f : d, !back)) return false;
                if (c->loopType != LoopType::Yoyo) ResetSequenceMembers(c);
            }
        }
        bool back = c->loopType == LoopType::Yoyo && (at.loop % 2) == 1;
        return ApplySequence(c, legT(at.loop, at.progress) * d, forward && !back);
    }
    if (c->plugin && !c->targetLost()) {
        int increments = c->loopType == LoopType::Incremental ? at.loop : 0;
        c->plugin->Apply(*c, legT(at.loop, at.progress), increments);
        if (Dead(c, gen)) return false;
    }
    return true;
}

// OnUpdate, then each finished loop's action and OnStepComplete. False when the core died inside.
bool FireProgress(TweenCore* c, const TimelinePoint& at, bool forward, bool jump) {
    const uint32_t gen = c->generation;
    const int done = at.ends ? at.loop + 1 : at.loop;
    if (!jump && c->onUpdate) {
        c->onUpdate();
        if (Dead(c, gen)) return false;
    }
    if (!forward) {
        c->completedLoops = done;
        return true;
    }
    while (c->completedLoops < done) {
        ++c->completedLoops;
        if (c->action) {
            c->action();
            if (Dead(c, gen)) return false;
        }
        if (!jump && c->onStepComplete) {
            c->onStepComplete();
            if (Dead(c, gen)) return false;
        }
    }
    return true;
}

// Marks the core complete when it got to its end, firing OnComplete (and the auto-kill of a top-level
// tween). False when the core died inside.
bool FinishIfEnded(TweenCore* c, bool ends, bool member, bool jump) {
    const uint32_t gen = c->generation;
    if (!ends) {
        c->completed = false;
        return true;
    }
    if (c->completed) return true;
    // Paused inside a callback of this update (a path's last waypoint): completion waits for Play.
    if (!member && !c->playing && !jump) return true;
    c->completed = true;
    if (member) {
        if (c->onComplete) c->onComplete();
        return !Dead(c, gen);
    }
    TweenManager::FinishTop(c);
    return !Dead(c, gen);
}

}  // namespace

bool TweenManager::Goto(TweenCore* c, float full, bool jump) {
    const bool member = c->parent != nullptr;
    const int loops = c->loops < 0 ? (member ? 1 : -1) : c->loops;
    if (member && !MemberMoves(c, loops, full)) return true;
    const bool forward = full >= c->fullPosition;
    c->fullPosition = full;
    if (!jump && full < c->delay) {
        HoldBeforeDelay(c, full);
        return true;
    }
    if (!EnsureStarted(c)) return false;
    const float d = c->isSequence ? c->sequenceDuration : c->duration;  // speed-based tweens know it only now
    const TimelinePoint at = detail::LocateOnTimeline(d, loops, c->delay, full, jump, c->position);
    if (!ApplyValues(c, at, d, forward, jump)) return false;
    c->position = at.position;
    if (!FireProgress(c, at, forward, jump)) return false;
    return FinishIfEnded(c, at.ends, member, jump);
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (!target) {
        int count = 0;
        const size_t n = _list.size();
        for (size_t i = 0; i < n; ++i) {
            TweenCore* c = _list[i];
            if (!c->alive || c->parent || c->target) continue;
            detail::TweenOps::Kill(c, complete);
            ++count;
        }
        return count;
    }
    if (_byTarget.empty()) return 0;
    const TargetSlot& slot = _byTarget[FindSlot(target)];
    if (!slot.target) return 0;
    // A snapshot in creation order: tweens made by the callbacks of these kills live on.
    const size_t base = _killStack.size();
    for (TweenCore* c = slot.head; c; c = c->nextOnTarget)
        if (c->alive && !c->parent) _killStack.push_back(c);
    std::sort(_killStack.begin() + static_cast<std::ptrdiff_t>(base), _killStack.end(),
              [](const TweenCore* a, const TweenCore* b) { return a->serial < b->serial; });
    int count = 0;
    for (size_t i = base; i < _killStack.size(); ++i) {
        TweenCore* c = _killStack[i];
        if (!c->alive || c->parent || c->target != target) continue;
        detail::TweenOps::Kill(c, complete);
        ++count;
    }
    _killStack.resize(base);
    return count;
}

int TweenManager::KillAll(bool complete) {
    int count = 0;
    const size_t n = _list.size();
    for (size_t i = 0; i < n; ++i) {
        TweenCore* c = _list[i];
        if (!c->alive || c->parent) continue;
        detail::TweenOps::Kill(c, complete);
        ++count;
    }
    return count;
}

bool TweenManager::IsTweening(const Object* target) const {
    if (!target) {
        for (TweenCore* c : _list)
            if (c->alive && !c->parent && !c->target && !c->completed) return true;
        return false;
    }
    if (_byTarget.empty()) return false;
    for (TweenCore* c = _byTarget[FindSlot(target)].head; c; c = c->nextOnTarget)
        if (c->alive && !c->parent && !c->completed) return true;
    return false;
}

int TweenManager::aliveCount() const {
    int n = 0;
    for (TweenCore* c : _list)
        if (c->alive && !c->parent) ++n;
    return n;
}

size_t TweenManager::pooledCount() const {
    return ThePool().spare.size();
}

}  // namespace engine
