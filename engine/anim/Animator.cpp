/*
 * Runs a single-layer state machine of named, timed states and tells listeners when a non-looping
 * state ends. The controller holds the states and transitions; the animator holds the current
 * state's hash, its time, and the triggers and bools that transitions test. Each Update advances
 * the time, reports an end once, then takes the first transition whose conditions hold. Play and
 * transitions both change state through Enter, so the time and the end flag are always reset
 * together.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

AnimatorController& AnimatorController::AddState(std::string name, float length, bool loop) {
    State s;
    // The hash is taken before the move, which leaves `name` with unspecified contents.
    s.hash = Animator::StringToHash(name);
    s.name = std::move(name);
    s.length = std::max(0.0f, length);
    s.loop = loop;
    _states.push_back(std::move(s));
    return *this;
}

AnimatorController& AnimatorController::AddTransition(Transition transition) {
    _transitions.push_back(std::move(transition));
    return *this;
}

const AnimatorController::State* AnimatorController::FindState(int hash) const {
    // The first match wins, so of two states with the same name only the earlier is found. The
    // pointer refers into _states, so don't keep it while states are being added.
    for (const State& s : _states)
        if (s.hash == hash) return &s;
    return nullptr;
}

const AnimatorController::State* AnimatorController::FindState(std::string_view name) const {
    return FindState(Animator::StringToHash(name));
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
    return Animator::StringToHash(name) == shortNameHash;
}

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs, so hashes can be kept in statics.
    uint32_t h = 2166136261u;
    // Reading bytes as unsigned gives the same hash whether or not plain char is signed.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::Awake() {
    // A state entered by an earlier Play is kept. Update calls this again until some state is
    // entered, which is how a controller assigned late gets its default state.
    if (!_hasState && controller && !controller->states().empty()) Enter(controller->states().front(), 0.0f);
}

const AnimatorController::State* Animator::current() const {
    if (!controller) return nullptr;
    // Until it first updates, an animator given its controller late sits at the default state's start.
    if (!_hasState) return controller->states().empty() ? nullptr : &controller->states().front();
    // Looked up by hash on each call, so the result is null if the controller has no such state.
    return controller->FindState(_stateHash);
}

void Animator::Enter(const AnimatorController::State& state, float normalizedTime) {
    _stateHash = state.hash;
    _hasState = true;
    // A normalizedTime of 0.5 in a state of length 2 starts at time 1.
    _time = normalizedTime * state.length;
    _ended = false;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    const AnimatorController::State* s = controller ? controller->FindState(stateHash) : nullptr;
    // Layer 0 is the only one accepted. A refused call logs a warning and leaves the current state
    // running.
    if (layer != 0 || !s) {
        Debug::LogWarning(
            "Animator: no state " + std::to_string(stateHash) + " on layer " + std::to_string(layer), this);
        return;
    }
    Enter(*s, normalizedTime);
}

Animator::Param* Animator::Find(std::vector<Param>& list, std::string_view name) {
    for (Param& p : list)
        if (p.name == name) return &p;
    return nullptr;
}

const Animator::Param* Animator::Find(const std::vector<Param>& list, std::string_view name) {
    for (const Param& p : list)
        if (p.name == name) return &p;
    return nullptr;
}

// A trigger is created on first use and stays set until a transition uses it or ResetTrigger
// clears it, so it may be set well before it is needed.
void Animator::SetTrigger(std::string_view name) {
    if (Param* p = Find(_triggers, name))
        p->value = true;
    else
        _triggers.push_back({std::string(name), true});
}

void Animator::ResetTrigger(std::string_view name) {
    if (Param* p = Find(_triggers, name)) p->value = false;
}

bool Animator::GetTrigger(std::string_view name) const {
    const Param* p = Find(_triggers, name);
    return p && p->value;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Param* p = Find(_bools, name))
        p->value = value;
    else
        _bools.push_back({std::string(name), value});
}

bool Animator::GetBool(std::string_view name) const {
    // A bool that was never set reads as false, so a transition asking for false can hold before
    // anyone sets it.
    const Param* p = Find(_bools, name);
    return p && p->value;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    if (const AnimatorController::State* s = current()) {
        info.shortNameHash = s->hash;
        info.length = s->length;
        info.loop = s->loop;
        // Time in a loop is not wrapped: 5 in a loop of length 2 gives 2.5, half way through the
        // third pass. A state of zero length counts as finished.
        info.normalizedTime = s->length > 0 ? _time / s->length : 1.0f;
    }
    return info;
}

const std::string& Animator::currentStateName() const {
    // Static, so the returned reference stays valid when there is no current state.
    static const std::string none;
    const AnimatorController::State* s = current();
    return s ? s->name : none;
}

bool Animator::ConditionsHold(const AnimatorController::Transition& t, bool atEnd) const {
    if (t.atEnd && !atEnd) return false;
    if (!t.trigger.empty() && !GetTrigger(t.trigger)) return false;
    if (!t.boolName.empty() && GetBool(t.boolName) != t.boolValue) return false;
    // A transition with no condition at all would fire every frame; it needs at least one.
    return t.atEnd || !t.trigger.empty() || !t.boolName.empty();
}

void Animator::TryTransition(bool atEnd) {
    const AnimatorController::State* s = current();
    if (!s) return;
    // List order is priority: the first transition that passes is taken, and at most one per call.
    for (const AnimatorController::Transition& t : controller->transitions()) {
        // An empty `from` means any state. A transition that names its own state in `from` passes
        // the next check and can restart that state.
        if (!t.from.empty() && t.from != s->name) continue;
        if (t.to == s->name && t.from.empty()) continue;  // "any state" does not re-enter itself
        if (!ConditionsHold(t, atEnd)) continue;
        const AnimatorController::State* next = controller->FindState(t.to);
        if (!next) continue;
        // The trigger is used up only once the target is known to exist, and clearing it keeps the
        // same trigger from firing again on the next frame.
        if (!t.trigger.empty()) ResetTrigger(t.trigger);
        Enter(*next, 0.0f);
        return;
    }
}

void Animator::Update() {
    if (!_hasState) Awake();
    const AnimatorController::State* s = current();
    if (!s) return;
    _time += Time::deltaTime() * _speed;
    // With a negative _speed the time runs backwards and stops at the state's start.
    if (_time < 0) _time = 0;
    // For a loop played forwards this stays true after the first pass, so its end transitions can
    // fire on any later frame.
    bool atEnd = _time >= s->length;
    if (atEnd && !s->loop) {
        _time = s->length;
        if (!_ended) {
            // Set before the listeners run and cleared by Enter. Finding it false afterwards shows
            // that a listener played something, even this same state again, and returning then
            // keeps the old atEnd from being applied to the new state.
            _ended = true;
            int hash = s->hash;
            OnStateEnd.Invoke(hash);
            if (!_ended || _stateHash != hash) return;  // a listener played another state
        }
    }
    // A finished state is still tested each frame, so a trigger set long after its end can move it
    // on.
    TryTransition(atEnd);
}

}  // namespace engine
