/*
 * Ties coroutines to the engine's frame loop: each co_await stores its wait in the routine's state
 * and registers that state with the current engine.
 */
#include "engine/core/Routine.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineInternal.h"
#include "engine/core/RoutineInternal.h"

namespace engine {

void Routine::WaitAwaiter::await_suspend(Handle h) {
    RoutineState* s = h.promise().state;
    s->wait = std::move(wait);
    s->accumulated = 0;
    s->yieldFrame = Engine::current() ? Engine::current()->frameCount() : 0;
    // A routine stopped during its run up to this wait is not registered again.
    if (Engine::current() && !s->stopped) EngineInternal::RegisterRoutine(*Engine::current(), s);
}

void Routine::promise_type::unhandled_exception() {
    Debug::LogError("A routine ended with an exception");
}

Routine::WaitAwaiter Routine::promise_type::await_transform(const Coroutine& other) {
    // The captured pointer keeps the other routine's state alive while it is polled; an empty
    // handle counts as done.
    auto s = other.state();
    return {Wait{Wait::Kind::Condition, 0, [s] { return !s || s->finished || s->stopped; }}};
}

Routine::WaitAwaiter Routine::promise_type::await_transform(const std::shared_ptr<AsyncOperation>& op) {
    return {Wait{Wait::Kind::Condition, 0, [op] { return !op || op->isDone(); }}};
}

bool Coroutine::running() const {
    return _state && !_state->finished && !_state->stopped;
}

RoutineState::~RoutineState() {
    if (handle && !running) handle.destroy();
}

}  // namespace engine
