/*
 * Connects a component to its object and to the running engine. Identity calls forward to the
 * object and fall back to a fixed answer without one, while routines, timers and enabling go
 * through EngineInternal and do nothing when no engine runs. StartCoroutine puts the state in
 * _routines, the list the engine searches and trims as routines wait, end or are stopped.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineInternal.h"
#include "engine/core/RoutineInternal.h"

namespace engine {

void detail::CastTable::Add(const std::type_info* type, std::ptrdiff_t step) {
    // Grows before the table would pass half full, so a probe ends at an empty slot. With 16 slots
    // the ninth type gives 18 > 16, and the entries are rehashed into 32.
    if ((_count + 1) * 2 > _slots.size()) {
        std::vector<Slot> old = std::move(_slots);
        _slots.assign(old.empty() ? 16 : old.size() * 2, Slot{});
        _count = 0;
        for (const Slot& s : old)
            if (s.type) Add(s.type, s.step);
    }
    const std::size_t mask = _slots.size() - 1;
    std::size_t i = Hash(type) & mask;
    while (_slots[i].type && _slots[i].type != type) i = (i + 1) & mask;
    // Adding a known type again overwrites its step without raising the count.
    if (!_slots[i].type) ++_count;
    _slots[i] = {type, step};
}

Component::~Component() {
    // Frames of routines still owned here go with the component.
    for (auto& s : _routines) {
        s->stopped = true;
        s->owner = nullptr;
        // A frame that is executing can't be destroyed. Resume destroys it once it suspends, and
        // the null owner tells it there is no list to edit.
        if (s->handle && !s->running) {
            s->handle.destroy();
            s->handle = {};
        }
    }
}

Transform* Component::transform() const {
    return _gameObject ? _gameObject->transform() : nullptr;
}

const std::string& Component::name() const {
    static const std::string empty;
    return _gameObject ? _gameObject->name() : empty;
}
void Component::SetName(std::string name) {
    if (_gameObject) _gameObject->SetName(std::move(name));
}
const std::string& Component::tag() const {
    static const std::string untagged = "Untagged";
    return _gameObject ? _gameObject->tag() : untagged;
}
bool Component::CompareTag(std::string_view t) const {
    return _gameObject && _gameObject->CompareTag(t);
}

bool Component::isActiveAndEnabled() const {
    return _enabled && _gameObject && _gameObject->activeInHierarchy() && alive();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    // Stored before the engine is told, because EnableComponent reads the flag before it calls
    // OnEnable.
    _enabled = enabled;
    if (!Engine::current()) return;
    if (enabled)
        EngineInternal::EnableComponent(*Engine::current(), this);
    else
        EngineInternal::DisableComponent(*Engine::current(), this);
}

Coroutine Component::StartCoroutine(Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    if (!_gameObject || !alive() || !_gameObject->activeInHierarchy() || !Engine::current()) {
        // Release() handed the frame over to this method, so a refused routine has to be destroyed
        // here.
        h.destroy();
        Debug::LogError("Coroutine couldn't be started because the game object '" + name() +
                            "' is inactive or destroyed!",
                        this);
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->handle = h;
    state->owner = this;
    h.promise().state = state.get();
    // Listed before the first resume, because RegisterRoutine searches this list for the shared
    // state of a routine that starts to wait.
    _routines.push_back(state);
    // Runs synchronously up to its first wait.
    state->running = true;
    h.resume();
    state->running = false;
    // The routine may end or be stopped before its first wait; its frame is then freed here.
    if (h.done() || state->stopped) {
        state->finished = h.done();
        state->stopped = state->stopped || !h.done();
        h.destroy();
        state->handle = {};
        std::erase(_routines, state);
    }
    return Coroutine(state);
}

void Component::StopCoroutine(const Coroutine& routine) {
    if (Engine* e = Engine::current()) EngineInternal::StopRoutine(*e, routine.state());
}

void Component::StopAllCoroutines() {
    if (Engine* e = Engine::current()) EngineInternal::StopRoutinesOf(*e, this);
}

void Component::Invoke(std::function<void()> action, float delay, const std::string& name) {
    // A negative rate marks a timer that fires once.
    if (Engine* e = Engine::current())
        EngineInternal::AddTimer(*e, this, std::move(action), delay, -1.0f, name);
}
void Component::InvokeRepeating(std::function<void()> action, float delay, float rate,
                                const std::string& name) {
    // A negative rate is raised to 0, which repeats every frame, since below 0 it would mean a
    // single call.
    if (Engine::current())
        EngineInternal::AddTimer(*Engine::current(), this, std::move(action), delay, rate < 0 ? 0 : rate,
                                 name);
}
void Component::CancelInvoke() {
    if (Engine* e = Engine::current()) EngineInternal::CancelTimers(*e, this, nullptr);
}
void Component::CancelInvoke(const std::string& name) {
    if (Engine* e = Engine::current()) EngineInternal::CancelTimers(*e, this, &name);
}
bool Component::IsInvoking() const {
    return Engine::current() && EngineInternal::HasTimer(*Engine::current(), this, nullptr);
}
bool Component::IsInvoking(const std::string& name) const {
    return Engine::current() && EngineInternal::HasTimer(*Engine::current(), this, &name);
}

}  // namespace engine
