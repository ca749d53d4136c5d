#include "engine/platform/Service.h"

#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/MainThread.h"

namespace engine::platform {

void Service::Deliver(const Timing& timing, std::function<void()> fn) {
    if (timing.never) return;
    std::weak_ptr<char> life = _life;
    auto guarded = [life, fn = std::move(fn)] {
        if (!life.expired()) fn();
    };
    // An immediate answer touches only the queue, so an SDK thread may deliver it.
    if (timing.frames <= 0 && timing.seconds <= 0) {
        Dispatcher::Post(timing.fromWorker, std::move(guarded));
        return;
    }
    Engine::Get().GetSystem<Dispatcher>().Schedule(timing, std::move(guarded));
}

void Dispatcher::Post(bool fromWorker, std::function<void()> fn) {
    if (!fromWorker) {
        MainThread::Post(std::move(fn));
        return;
    }
    std::thread worker([&fn] { MainThread::Post(std::move(fn)); });
    worker.join();
}

void Dispatcher::Schedule(const Timing& timing, std::function<void()> fn) {
    Engine& e = Engine::Get();
    // An answer with no delay would run at the next frame's drain; `frames` more push it later. Items are
    // posted in the drain phase of the frame before the one they run in.
    long long runFrame = e.frameCount() + 1 + std::max(0, timing.frames);
    _waiting.push_back(
        {runFrame - 1, e.unscaledTime() + std::max(0.0, timing.seconds), timing.fromWorker, std::move(fn)});
}

void Dispatcher::OnPhase(FramePhase phase) {
    if (phase != FramePhase::DrainQueue || _waiting.empty()) return;
    Engine& e = Engine::Get();
    long long frame = e.frameCount();
    double now = e.unscaledTime();
    _due.clear();
    std::erase_if(_waiting, [&](Item& it) {
        if (it.frame > frame || it.time > now + 1e-9) return false;
        _due.push_back(std::move(it));
        return true;
    });
    for (Item& it : _due) Post(it.fromWorker, std::move(it.fn));
    _due.clear();
}

}  // namespace engine::platform
