/*
 * Post appends under the mutex; Drain takes the whole batch under it, then runs the actions
 * unlocked.
 */
#include "engine/core/MainThread.h"

namespace engine {

namespace {
struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> items;
    std::vector<std::function<void()>> draining;
};
Queue& Q() {
    static Queue q;
    return q;
}
}  // namespace

void MainThread::Post(std::function<void()> action) {
    auto& q = Q();
    std::lock_guard lock(q.mutex);
    q.items.push_back(std::move(action));
}

void MainThread::Drain() {
    auto& q = Q();
    {
        std::lock_guard lock(q.mutex);
        if (q.items.empty()) return;
        // After the swap `items` is empty, so an action may Post without deadlocking, and its
        // entry stays out of the batch being looped over.
        q.draining.swap(q.items);
    }
    for (auto& a : q.draining) a();
    q.draining.clear();
}

size_t MainThread::pending() {
    auto& q = Q();
    std::lock_guard lock(q.mutex);
    return q.items.size();
}

void MainThread::Clear() {
    auto& q = Q();
    std::lock_guard lock(q.mutex);
    q.items.clear();
}

}  // namespace engine
