#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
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
    c->inGraveyard = false;
    c->listed = TweenCore::kNotListed;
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
    if (TweenManager* m = TweenManager::current()) {
        m->Unlist(c);
        m->Bury(c);
    }
}

// The running state back in the core before a handle reads or changes it.
void Settle(TweenCore* c) {
    if (c->listed == TweenCore::kNotListed) return;
    if (TweenManager* m = TweenManager::current()) m->Settle(c);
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

// Direct values: the same arithmetic as a value tween over a getter and a setter of the same value.
using detail::StepKind;
constexpr float Vector3::*kAxes[3] = {&Vector3::x, &Vector3::y, &Vector3::z};

Vector3 ReadVector(StepKind kind, const Transform* t) {
    switch (kind) {
        case StepKind::Position:
        case StepKind::PositionAxis:
            return t->position();
        case StepKind::LocalPosition:
        case StepKind::LocalPositionAxis:
            return t->localPosition();
        default:
            return t->localScale();
    }
}
void WriteVector(StepKind kind, Transform* t, const Vector3& v) {
    switch (kind) {
        case StepKind::Position:
        case StepKind::PositionAxis:
            t->SetPosition(v);
            break;
        case StepKind::LocalPosition:
        case StepKind::LocalPositionAxis:
            t->SetLocalPosition(v);
            break;
        default:
            t->SetLocalScale(v);
            break;
    }
}
bool IsTransformKind(StepKind kind) {
    return kind >= StepKind::Position && kind <= StepKind::LocalScaleAxis;
}

// Writes start + change * k into a direct value.
inline void WriteDirect(StepKind kind, void* where, int axis, const float* s, const float* c, float k) {
    switch (kind) {
        case StepKind::Position:
        case StepKind::LocalPosition:
        case StepKind::LocalScale:
            WriteVector(kind, static_cast<Transform*>(where),
                        TweenTraits<Vector3>::Lerp(Vector3(s[0], s[1], s[2]), Vector3(c[0], c[1], c[2]), k));
            break;
        case StepKind::PositionAxis:
        case StepKind::LocalPositionAxis:
        case StepKind::LocalScaleAxis: {
            auto* t = static_cast<Transform*>(where);
            Vector3 v = ReadVector(kind, t);
            v.*kAxes[axis] = TweenTraits<float>::Lerp(s[0], c[0], k);
            WriteVector(kind, t, v);
            break;
        }
        case StepKind::Float:
            *static_cast<float*>(where) = TweenTraits<float>::Lerp(s[0], c[0], k);
            break;
        case StepKind::Color:
            *static_cast<Color*>(where) =
                TweenTraits<Color>::Lerp(Color(s[0], s[1], s[2], s[3]), Color(c[0], c[1], c[2], c[3]), k);
            break;
        default:
            break;
    }
}

}  // namespace

namespace detail {

float DirectPlugin::Setup(TweenCore& core) {
    switch (kind) {
        case StepKind::Position:
        case StepKind::LocalPosition:
        case StepKind::LocalScale: {
            const Vector3 from = ReadVector(kind, static_cast<Transform*>(where));
            const Vector3 to(endValue[0], endValue[1], endValue[2]);
            const Vector3 end = core.relative ? from + to : to;
            const Vector3 delta = end - from;
            start[0] = from.x, start[1] = from.y, start[2] = from.z;
            change[0] = delta.x, change[1] = delta.y, change[2] = delta.z;
            return TweenTraits<Vector3>::Distance(delta);
        }
        case StepKind::Color: {
            const Color from = *static_cast<Color*>(where);
            const Color to(endValue[0], endValue[1], endValue[2], endValue[3]);
            const Color end = core.relative ? from + to : to;
            const Color delta = end - from;
            start[0] = from.r, start[1] = from.g, start[2] = from.b, start[3] = from.a;
            change[0] = delta.r, change[1] = delta.g, change[2] = delta.b, change[3] = delta.a;
            return TweenTraits<Color>::Distance(delta);
        }
        default: {
            const float from = kind == StepKind::Float
                                   ? *static_cast<float*>(where)
                                   : ReadVector(kind, static_cast<Transform*>(where)).*kAxes[axis];
            const float end = core.relative ? from + endValue[0] : endValue[0];
            start[0] = from;
            change[0] = end - from;
            return TweenTraits<float>::Distance(change[0]);
        }
    }
}

void DirectPlugin::Apply(TweenCore&, float t, int loop) {
    WriteDirect(kind, where, axis, start, change, t + static_cast<float>(loop));
}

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
    if (!c) return;
    Settle(c);
    c->playing = false;
}
void TweenOps::Restart(TweenCore* c) {
    if (!c) return;
    Settle(c);
    TweenManager::ApplyStart(c);
    c->playing = true;
}
void TweenOps::Rewind(TweenCore* c) {
    if (!c) return;
    // Inside the OnComplete of an auto-killing tween the end values stay: it dies right after.
    if (c->completing && c->autoKill) return;
    Settle(c);
    TweenManager::ApplyStart(c);
    c->playing = false;
}
void TweenOps::Complete(TweenCore* c) {
    if (!c || c->completed) return;
    Settle(c);
    TweenManager::Goto(c, c->fullPosition, true);
}
void TweenOps::Kill(TweenCore* c, bool complete) {
    if (!c) return;
    Settle(c);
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
void TweenOps::Changed(TweenCore* c) {
    Settle(c);
}
float TweenOps::Elapsed(const TweenCore* c) {
    TweenManager* m = TweenManager::current();
    return m ? m->ElapsedOf(c) : c->position;
}
int TweenOps::CompletedLoops(const TweenCore* c) {
    TweenManager* m = TweenManager::current();
    return m ? m->CompletedLoopsOf(c) : c->completedLoops;
}

Tween DirectTween(Object* target, StepKind kind, void* where, int axis, const float* end, int count,
                  float duration) {
    TweenCore* c = NewCore(false);
    c->EmplacePlugin<DirectPlugin>(kind, where, axis, end, count);
    return MakeTween(c, duration).SetTarget(target);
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
    if (TweenManager* manager = TweenManager::current()) manager->Unlist(m);  // its sequence moves it now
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
    _running.reserve(1024);
    _runningCores.reserve(1024);
    _graveyard.reserve(1024);
    _releasing.reserve(1024);
    Object::onWatchedDeath = [](Object* o) {
        if (s_current) s_current->TargetDying(o);
    };
}

TweenManager::~TweenManager() {
    // The scenes are gone: nothing may fire now.
    for (size_t i = 0; i < _running.size(); ++i)
        if (_running[i].mode != Mode::Gone) MarkDeadSilently(_runningCores[i]);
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
    Unlist(c);
    Bury(c);
}

TweenManager& TweenManager::Get() {
    return Engine::Get().GetSystem<TweenManager>();
}

TweenCore* TweenManager::Acquire(bool isSequence) {
    TweenCore* c = ThePool().Take(isSequence);
    c->alive = true;
    c->isSequence = isSequence;
    c->serial = ++_serial;
    c->listed = static_cast<uint32_t>(_running.size());
    Running& r = _running.emplace_back();
    r.mode = Mode::Slow;
    _runningCores.push_back(c);
    return c;
}

namespace {
TweenCore* FirstOn(const Object::Life& life) {
    return static_cast<TweenCore*>(life.firstTween);
}
}  // namespace

void TweenManager::Retarget(TweenCore* c, Object* target) {
    if (c->target == target) {
        if (target) c->targetLife = target->life();
        return;
    }
    // Off the old target's list, if it is on it (a tween made with no manager running is on none).
    if (c->targetLife && (c->prevOnTarget || c->targetLife->firstTween == c)) {
        Object::Life& life = *c->targetLife;
        if (c->prevOnTarget)
            c->prevOnTarget->nextOnTarget = c->nextOnTarget;
        else
            life.firstTween = c->nextOnTarget;
        if (c->nextOnTarget)
            c->nextOnTarget->prevOnTarget = c->prevOnTarget;
        else
            life.lastTween = c->prevOnTarget;
    }
    c->prevOnTarget = c->nextOnTarget = nullptr;
    c->target = target;
    if (!target) {
        c->targetLife.reset();
        return;
    }
    c->targetLife = target->life();
    // A running tween's step does not ask whether its target lives: the target tells (TargetDying).
    target->WatchDeath();
    Object::Life& life = *c->targetLife;
    c->prevOnTarget = static_cast<TweenCore*>(life.lastTween);
    if (c->prevOnTarget)
        c->prevOnTarget->nextOnTarget = c;
    else
        life.firstTween = c;
    life.lastTween = c;
}

void TweenManager::Bury(TweenCore* c) {
    if (c->inGraveyard) return;
    c->inGraveyard = true;
    _graveyard.push_back(c);
}

void TweenManager::Unlist(TweenCore* c) {
    if (c->listed == TweenCore::kNotListed) return;
    _running[c->listed].mode = Mode::Gone;
    ++_gone;
    c->listed = TweenCore::kNotListed;
}

namespace {
bool IsFast(TweenManager::Mode m) {
    return m == TweenManager::Mode::FastScaled || m == TweenManager::Mode::FastUnscaled;
}
}  // namespace

void TweenManager::SettleAt(size_t i) {
    Running& r = _running[i];
    if (!IsFast(r.mode)) return;
    TweenCore* c = _runningCores[i];
    c->fullPosition = r.full;
    c->position = r.full - r.delay;
    c->completedLoops = r.loop;
    r.mode = Mode::Slow;
}

void TweenManager::Settle(TweenCore* c) {
    if (c->listed != TweenCore::kNotListed) SettleAt(c->listed);
}

float TweenManager::ElapsedOf(const TweenCore* c) const {
    if (c->listed != TweenCore::kNotListed && IsFast(_running[c->listed].mode)) {
        const Running& r = _running[c->listed];
        return r.full - r.delay;
    }
    return c->position;
}

int TweenManager::CompletedLoopsOf(const TweenCore* c) const {
    if (c->listed != TweenCore::kNotListed && IsFast(_running[c->listed].mode))
        return _running[c->listed].loop;
    return c->completedLoops;
}

// The tweens on a dying object go back to the slow step, which finds the target gone and kills them
// silently when their turn comes, as it always did.
void TweenManager::TargetDying(const Object* target) {
    for (TweenCore* c = FirstOn(*target->life()); c; c = c->nextOnTarget) Settle(c);
}

// Drops the Gone records, keeping the order of the rest.
void TweenManager::DropGone() {
    size_t kept = 0;
    const size_t n = _running.size();
    for (size_t i = 0; i < n; ++i) {
        if (_running[i].mode == Mode::Gone) continue;
        if (kept != i) {
            _running[kept] = _running[i];
            _runningCores[kept] = _runningCores[i];
            _runningCores[kept]->listed = static_cast<uint32_t>(kept);
        }
        ++kept;
    }
    _running.resize(kept);
    _runningCores.resize(kept);
    _gone = 0;
}

void TweenManager::Compact() {
    if (_updating) return;
    // Gone records cost the walk little: drop them once they are a good part of the list, so that each
    // record moves a bounded number of times per tween that dies.
    if (_gone > 0 && _gone * 4 >= _running.size()) DropGone();
    // Releasing a callback can run destructors that kill more tweens: take the graveyard in turns.
    auto& pool = ThePool();
    while (!_graveyard.empty()) {
        _releasing.swap(_graveyard);
        for (TweenCore* c : _releasing) {
            Retarget(c, nullptr);
            ResetCore(c);
            pool.Give(c);
        }
        _releasing.clear();
    }
}

namespace {
// The curves most tweens use, without a call (the same arithmetic as Ease); the others through it.
inline float QuickEase(EaseType ease, float t) {
    switch (ease) {
        case EaseType::Linear:
            return t;
        case EaseType::InQuad:
            return t * t;
        case EaseType::OutQuad:
            return -t * (t - 2);
        case EaseType::InOutQuad:
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        default:
            return Ease(ease, t);
    }
}
inline float QuickEase(const TweenCore* c, float t) {
    if (c->customEase || c->easeParams) return c->EaseAt(t);
    return QuickEase(c->ease, t);
}

// Running record flags; the axis of an axis kind sits in bits 4 and 5. kBack: a yoyo's odd loop, run
// backwards.
constexpr uint8_t kYoyo = 2, kIncremental = 4, kQuietLoops = 8, kBack = 64;
constexpr int kAxisShift = 4;
constexpr uint8_t kAxisMask = 3 << kAxisShift;

// What a step will read, fetched ahead of the walk: the core's head for a slow step; for a fast one what it
// writes (the lines of a transform a write touches: its table, its local pose and the flags at its end).
inline void PrefetchCore(const TweenCore* c) {
    const char* head = reinterpret_cast<const char*>(c);
    __builtin_prefetch(head);
    __builtin_prefetch(head + 64);
    __builtin_prefetch(head + 128);
    __builtin_prefetch(head + 192);
}
inline void PrefetchTransform(const Transform* t) {
    const char* p = reinterpret_cast<const char*>(t);
    const char* pose = reinterpret_cast<const char*>(&t->localPosition());
    __builtin_prefetch(p, 1);
    __builtin_prefetch(pose, 1);
    __builtin_prefetch(pose + 64, 1);
    __builtin_prefetch(p + sizeof(Transform) - 1, 1);
}

// Whether a core can run on the fast step: a plain tween past its start and its delay, playing, with no
// callback to fire on each update and an ease the step knows.
bool Promotable(const TweenCore* c) {
    if (!c->alive || c->parent || c->isSequence || !c->plugin || !c->playing || c->completed || c->completing)
        return false;
    if (!c->started || !c->startFired || c->onUpdate || c->customEase || c->easeParams) return false;
    if (!(c->duration > 0) || !(c->fullPosition >= c->delay) || c->targetLost()) return false;
    // A transform write trusts the tween's target to tell when it dies: it must be that transform.
    if (IsTransformKind(c->plugin->kind) &&
        c->target != static_cast<const detail::DirectPlugin*>(c->plugin)->where)
        return false;
    return true;
}
}  // namespace

void TweenManager::Promote(size_t i, TweenCore* c) {
    Running& r = _running[i];
    r.full = c->fullPosition;
    r.delay = c->delay;
    r.duration = c->duration;
    r.until = -std::numeric_limits<float>::infinity();  // the first fast step finds its loop exactly
    r.loop = c->completedLoops;
    r.kind = c->plugin->kind;
    r.ease = static_cast<uint8_t>(c->ease);
    uint8_t flags = 0;
    if (c->loopType == LoopType::Yoyo) flags |= kYoyo;
    if (c->loopType == LoopType::Incremental) flags |= kIncremental;
    if (!c->onStepComplete && !c->action) flags |= kQuietLoops;
    r.target = c->plugin;
    if (r.kind != StepKind::Plugin && r.kind != StepKind::Nothing) {
        const auto* d = static_cast<const detail::DirectPlugin*>(c->plugin);
        r.target = d->where;
        flags |= static_cast<uint8_t>(d->axis << kAxisShift);
        std::copy(std::begin(d->start), std::end(d->start), r.values);
        std::copy(std::begin(d->change), std::end(d->change), r.values + 4);
    } else if (r.kind == StepKind::Plugin) {
        detail::SetterStep step;
        if (c->plugin->CopySetterStep(step)) {
            r.kind = StepKind::Setter;
            r.write = step.write;
            std::memcpy(r.values, step.bytes, sizeof(r.values));
        }
    }
    r.flags = flags;
    r.mode = c->unscaled ? Mode::FastUnscaled : Mode::FastScaled;
}

// A fast tween whose position reached its record's `until`: the same arithmetic as Update and Goto decides
// the loop it is in. Returns false when the step must go through the core (the end, or a loop's end with
// something to fire); the record is then as it was. Otherwise the record is in the right loop, with the
// bound of that loop.
bool TweenManager::EnterLoop(size_t i, float position) {
    Running& r = _running[i];
    const TweenCore* c = _runningCores[i];
    const float d = r.duration;
    const float endAt =
        c->loops >= 0 ? d * static_cast<float>(c->loops) : std::numeric_limits<float>::infinity();
    if (position >= endAt) return false;
    const int loop = static_cast<int>(position / d);  // position >= 0: the floor
    if (loop != r.loop && !(r.flags & kQuietLoops)) return false;
    r.loop = loop;
    r.flags = static_cast<uint8_t>((r.flags & ~kBack) | (((r.flags & kYoyo) && loop % 2 == 1) ? kBack : 0));
    // Short of the loop's end by far more than the division's rounding: below it the floor is `loop`.
    const float loopEnd = d * static_cast<float>(loop + 1) * (1 - 1.0f / (1 << 18));
    r.until = std::min(loopEnd, endAt);
    return true;
}

namespace {
inline void PrefetchFor(const TweenManager::Running& r, const TweenCore* c) {
    if (r.mode == TweenManager::Mode::Slow)
        PrefetchCore(c);
    else if (r.mode != TweenManager::Mode::Gone && IsTransformKind(r.kind))
        PrefetchTransform(static_cast<const Transform*>(r.target));
    else if (r.mode != TweenManager::Mode::Gone && r.kind != StepKind::Setter)
        __builtin_prefetch(r.target, 1);
}
}  // namespace

void TweenManager::SlowStep(size_t i, float dt) {
    TweenCore* c = _runningCores[i];
    Update(c, dt);
    if (c->listed == i && Promotable(c)) Promote(i, c);
}

// Steps the first `n` records of one clock; `others` counts the records of the other clock it met. A fast
// record inside its loop is stepped right here, from the record alone; the rest take the slow step.
// Records are read afresh at each turn: a setter or a callback may make tweens, and the list grow.
template <bool kFetchAhead>
void TweenManager::Walk(size_t n, bool ofUnscaled, float dt, size_t& others) {
    others = 0;
    constexpr size_t kAhead = 32;  // a long list has what a step writes fetched this many records ahead
    const Mode fast = ofUnscaled ? Mode::FastUnscaled : Mode::FastScaled;
    const bool frozen = !(dt > 0);  // a frozen clock holds its fast tweens where they are
    for (size_t i = 0; i < n; ++i) {
        if constexpr (kFetchAhead)
            if (i + kAhead < n) PrefetchFor(_running[i + kAhead], _runningCores[i + kAhead]);
        Running& r = _running[i];
        if (r.mode == fast) {
            if (frozen) continue;
            const float full = r.full + dt;
            const float position = full - r.delay;
            if (!(position < r.until) && !EnterLoop(i, position)) {
                SettleAt(i);
                SlowStep(i, dt);
                continue;
            }
            // The record is up to date before the value is written: a setter may read or change its tween.
            r.full = full;
            const float d = r.duration;
            const float loopStart = static_cast<float>(r.loop) * d;
            float progress = std::clamp((position - loopStart) / d, 0.0f, 1.0f);
            if (r.flags & kBack) progress = 1 - progress;
            const float t = QuickEase(static_cast<EaseType>(r.ease), progress);
            const int increments = (r.flags & kIncremental) ? r.loop : 0;
            switch (r.kind) {
                case StepKind::Setter:
                    r.write(reinterpret_cast<const unsigned char*>(r.values),
                            t + static_cast<float>(increments));
                    break;
                case StepKind::Plugin:
                    static_cast<detail::TweenPlugin*>(r.target)->Apply(*_runningCores[i], t, increments);
                    break;
                case StepKind::Nothing:
                    break;
                default:
                    WriteDirect(r.kind, r.target, (r.flags & kAxisMask) >> kAxisShift, r.values, r.values + 4,
                                t + static_cast<float>(increments));
                    break;
            }
            continue;
        }
        if (r.mode == Mode::Gone) continue;
        if (r.mode != Mode::Slow || _runningCores[i]->unscaled != ofUnscaled) {
            ++others;  // of the other clock
            continue;
        }
        SlowStep(i, dt);
    }
}

void TweenManager::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Tweens) return;
    Engine& e = Engine::Get();
    const float scaled = e.deltaTime();
    const float unscaled = e.unscaledDeltaTime();
    // Tweens made inside this phase's callbacks are listed after `n` and get their first update next frame.
    // Records do not move while the phase runs.
    _updating = true;
    const size_t n = _running.size();
    size_t others = 0;
    // A short list stays in the cache from frame to frame; a long one is fetched ahead.
    const auto walk = n > 4096 ? &TweenManager::Walk<true> : &TweenManager::Walk<false>;
    (this->*walk)(n, false, scaled, others);
    // The unscaled clock gets a walk of its own only when there are unscaled tweens.
    if (others > 0) (this->*walk)(n, true, unscaled, others);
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
    if (!c->isSequence && c->started && c->startFired && !c->onUpdate && c->duration > 0 &&
        full >= c->delay && c->plugin) {
        const float d = c->duration;
        const float position = full - c->delay;
        const bool ends = c->loops >= 0 && position >= d * static_cast<float>(c->loops);
        if (!ends) {
            const int loop = static_cast<int>(position / d);  // position >= 0: the floor
            if (loop == c->completedLoops) {
                const float progress = std::clamp((position - static_cast<float>(loop) * d) / d, 0.0f, 1.0f);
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
        const size_t n = _running.size();
        for (size_t i = 0; i < n; ++i) {
            if (_running[i].mode == Mode::Gone) continue;
            TweenCore* c = _runningCores[i];
            if (!c->alive || c->parent || c->target) continue;
            detail::TweenOps::Kill(c, complete);
            ++count;
        }
        return count;
    }
    // A snapshot in creation order: tweens made by the callbacks of these kills live on.
    const size_t base = _killStack.size();
    for (TweenCore* c = FirstOn(*target->life()); c; c = c->nextOnTarget)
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
    const size_t n = _running.size();
    for (size_t i = 0; i < n; ++i) {
        if (_running[i].mode == Mode::Gone) continue;
        TweenCore* c = _runningCores[i];
        if (!c->alive || c->parent) continue;
        detail::TweenOps::Kill(c, complete);
        ++count;
    }
    return count;
}

bool TweenManager::IsTweening(const Object* target) const {
    if (!target) {
        for (size_t i = 0; i < _running.size(); ++i) {
            if (_running[i].mode == Mode::Gone) continue;
            const TweenCore* c = _runningCores[i];
            if (c->alive && !c->parent && !c->target && !c->completed) return true;
        }
        return false;
    }
    for (TweenCore* c = FirstOn(*target->life()); c; c = c->nextOnTarget)
        if (c->alive && !c->parent && !c->completed) return true;
    return false;
}

int TweenManager::aliveCount() const {
    // A record leaves the list the moment its core dies or joins a sequence.
    return static_cast<int>(_running.size() - _gone);
}

size_t TweenManager::pooledCount() const {
    return ThePool().spare.size();
}

}  // namespace engine
