#pragma once
// The main-thread queue: outside callbacks posted from any thread run on the main thread, in order,
// at the start of the next frame.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThread {
public:
    static void Post(std::function<void()> action);  // queues `action`; safe from any thread
    // Runs everything queued so far; actions posted while draining wait for the next drain.
    static void Drain();
    static size_t pending();  // how many actions wait
    static void Clear();      // drops everything queued
};

}  // namespace engine
