#pragma once
// Timed routines as C++20 coroutines. A routine belongs to a component: starting it runs it synchronously
// up to its first wait, and it dies with its host's deactivation or destruction.
//
//   engine::Routine IEShow() {
//       co_await engine::WaitForSeconds(0.5f);
//       co_await engine::WaitUntil([this] { return _ready; });
//   }
//   _showCO = StartCoroutine(IEShow());
#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class Component;
class AsyncOperation;
struct RoutineState;

// What a routine waits for. Every awaitable turns into one of these.
struct Wait {
    enum class Kind { NextFrame, Seconds, RealSeconds, EndOfFrame, Condition };
    Kind kind = Kind::NextFrame;
    double seconds = 0;
    std::function<bool()> done;  // Condition: resume once it returns true
};

struct WaitForNextFrame {};   // resume next frame
struct WaitForEndOfFrame {};  // resume after this frame is drawn
// Resume after `seconds` of game time.
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};
// Resume after `seconds` of real time.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};
// Resume once `predicate` returns true (tested each frame).
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};
// Resume once `predicate` returns false (tested each frame).
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};

// A weak handle to a running routine; stopping a finished or empty handle does nothing.
class Coroutine {
public:
    Coroutine() = default;
    // A handle on a started routine.
    explicit Coroutine(std::shared_ptr<RoutineState> s) : _state(std::move(s)) {}
    bool running() const;                                 // started, not finished and not stopped
    explicit operator bool() const { return running(); }  // running()
    void Reset() { _state.reset(); }                      // forgets the routine (does not stop it)
    // The routine's state, for the engine.
    const std::shared_ptr<RoutineState>& state() const { return _state; }
    bool operator==(const Coroutine& o) const { return _state == o._state; }  // the same routine

private:
    std::shared_ptr<RoutineState> _state;
};

// The return type of a routine function.
class Routine {
public:
    struct promise_type;  // the coroutine machinery
    using Handle = std::coroutine_handle<promise_type>;

    // What `co_await` on any wait turns into.
    struct WaitAwaiter {
        Wait wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle h);
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        WaitAwaiter await_transform(WaitForNextFrame) { return {Wait{}}; }
        WaitAwaiter await_transform(std::nullptr_t) { return {Wait{}}; }
        WaitAwaiter await_transform(WaitForEndOfFrame) { return {Wait{Wait::Kind::EndOfFrame, 0, {}}}; }
        WaitAwaiter await_transform(WaitForSeconds w) { return {Wait{Wait::Kind::Seconds, w.seconds, {}}}; }
        WaitAwaiter await_transform(WaitForSecondsRealtime w) {
            return {Wait{Wait::Kind::RealSeconds, w.seconds, {}}};
        }
        WaitAwaiter await_transform(WaitUntil w) {
            return {Wait{Wait::Kind::Condition, 0, std::move(w.predicate)}};
        }
        WaitAwaiter await_transform(WaitWhile w) {
            return {Wait{Wait::Kind::Condition, 0, [p = std::move(w.predicate)] { return !p(); }}};
        }
        WaitAwaiter await_transform(Wait w) { return {std::move(w)}; }
        WaitAwaiter await_transform(const Coroutine& other);
        WaitAwaiter await_transform(const std::shared_ptr<AsyncOperation>& op);
        // Anything that can describe its own wait (tweens do).
        template <typename T>
        requires requires(const T& t) {
            { t.ToWait() } -> std::same_as<Wait>;
        }
        WaitAwaiter await_transform(const T& t) { return {t.ToWait()}; }
    };

    Routine() = default;
    explicit Routine(Handle h) : _h(h) {}
    Routine(Routine&& o) noexcept : _h(o._h) { o._h = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (_h) _h.destroy();
            _h = o._h;
            o._h = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (_h) _h.destroy();
    }
    // Hands the coroutine over (StartCoroutine takes it); the routine is empty after.
    Handle Release() {
        Handle h = _h;
        _h = {};
        return h;
    }

private:
    Handle _h;
};

}  // namespace engine
