/*
 * Shares numbered bands between the caller and helper threads. Run publishes a round under the
 * mutex, and everyone takes bands from one counter until none remain. Jobs run unlocked; the
 * counters are touched only under the lock. Runs must not overlap, as they share this state.
 */
#include "engine/render/RasterWorkers.h"

#include <algorithm>

namespace engine {

int RasterWorkers::DefaultThreads() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    // An unknown core count is reported as 0, which gives -1 and clamps to no helpers.
    return std::clamp(cores - 1, 0, 7);
}

RasterWorkers::RasterWorkers(int threads) : _wanted(std::max(0, threads)) {}

RasterWorkers::~RasterWorkers() {
    {
        std::lock_guard lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    for (std::thread& t : _threads) t.join();
}

void RasterWorkers::Start() {
    _threads.reserve(static_cast<size_t>(_wanted));
    for (int i = 0; i < _wanted; ++i) _threads.emplace_back([this] { Work(); });
}

// Call with _mutex held, so that no band is handed out twice.
bool RasterWorkers::TakeBand(int& band) {
    if (_next >= _bands) return false;
    band = _next++;
    return true;
}

void RasterWorkers::Run(int bands, const std::function<void(int)>& job) {
    if (bands <= 0) return;
    if (_wanted == 0 || bands == 1) {
        for (int b = 0; b < bands; ++b) job(b);
        return;
    }
    if (_threads.empty()) Start();
    std::unique_lock lock(_mutex);
    _job = &job, _bands = bands, _next = 0, _finished = 0;
    ++_round;
    _wake.notify_all();
    // The caller takes bands too.
    for (int band; TakeBand(band);) {
        lock.unlock();
        job(band);
        lock.lock();
        ++_finished;
    }
    // Taken bands may still be running on helpers, and they use the caller's job, so Run can't
    // return yet.
    _done.wait(lock, [&] { return _finished == _bands; });
    _job = nullptr;
}

void RasterWorkers::Work() {
    long long seen = 0;
    std::unique_lock lock(_mutex);
    for (;;) {
        // The _next test keeps a helper that wakes late from joining a round whose bands are all
        // taken.
        _wake.wait(lock, [&] { return _stop || (_round != seen && _job && _next < _bands); });
        if (_stop) return;
        seen = _round;
        for (int band; TakeBand(band);) {
            const std::function<void(int)>& job = *_job;
            lock.unlock();
            job(band);
            lock.lock();
            if (++_finished == _bands) _done.notify_one();
        }
    }
}

}  // namespace engine
