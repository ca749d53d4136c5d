#pragma once
// The base of every outside service: answers reach the game only through the main-thread queue, and an
// answer still on its way when the service is replaced or destroyed is dropped.
#include <functional>
#include <memory>

#include "engine/core/System.h"
#include "engine/platform/Script.h"

namespace engine::platform {

class Service {
public:
    Service() : _life(std::make_shared<char>(0)) {}  // a live service
    virtual ~Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    // Runs `fn` on the main thread at the frame start `timing` names; never inside the calling frame.
    // Any thread may deliver an immediate answer; a delayed one is scheduled from the main thread.
    void Deliver(const Timing& timing, std::function<void()> fn);
    void Deliver(std::function<void()> fn) { Deliver(Timing{}, std::move(fn)); }

private:
    std::shared_ptr<char> _life;
};

// Holds the answers that wait for a later frame or for real time, and posts each when it falls due.
class Dispatcher : public EngineSystem {
public:
    void Schedule(const Timing& timing, std::function<void()> fn);  // holds `fn` until its timing
    void OnPhase(FramePhase phase) override;                        // posts what fell due
    size_t waiting() const { return _waiting.size(); }              // answers still held

    // Posts to the main-thread queue, from a worker thread when asked.
    static void Post(bool fromWorker, std::function<void()> fn);

private:
    struct Item {
        long long frame;  // post at the drain phase of this frame or later
        double time;      // and not before this real time
        bool fromWorker;
        std::function<void()> fn;
    };
    std::vector<Item> _waiting;
    std::vector<Item> _due;
};

}  // namespace engine::platform
