#pragma once
// A few threads that share out the rows of a software frame: each band of rows is drawn by one thread, so
// the frame comes out byte for byte as drawn by one. The threads start with the first frame drawn and wait
// on a condition between frames.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class RasterWorkers {
public:
    // `threads` helpers beside the calling thread; by default one less than the machine's cores, at most 7.
    explicit RasterWorkers(int threads = DefaultThreads());
    ~RasterWorkers();  // stops and joins the threads
    RasterWorkers(const RasterWorkers&) = delete;
    RasterWorkers& operator=(const RasterWorkers&) = delete;

    // Runs job(band) for every band in [0, bands), on the helpers and the caller; returns when all are done.
    void Run(int bands, const std::function<void(int band)>& job);
    int threads() const { return _wanted; }  // helper threads used (0: the caller draws alone)

    static int DefaultThreads();  // the machine's cores less one, between 0 and 7

private:
    void Start();
    void Work();
    bool TakeBand(int& band);

    int _wanted = 0;
    std::vector<std::thread> _threads;
    std::mutex _mutex;
    std::condition_variable _wake, _done;
    const std::function<void(int)>* _job = nullptr;
    int _bands = 0, _next = 0, _finished = 0;
    long long _round = 0;
    bool _stop = false;
};

}  // namespace engine
