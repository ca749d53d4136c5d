#pragma once
// Scripted answers for the fake services: each call that wants an answer pops the next reply of its
// script (success with data, error text, or never), delivered now, after some frames or real seconds,
// optionally posted from a worker thread.
#include <deque>
#include <string>
#include <utility>

namespace engine::platform {

// The value of an answer that carries no data.
struct Done {
    bool operator==(const Done&) const = default;
};

// When an answer arrives. The default is the next frame's drain of the main-thread queue.
struct Timing {
    int frames = 0;           // frames later than that
    double seconds = 0;       // at least this much real time later
    bool never = false;       // the answer never comes
    bool fromWorker = false;  // posted to the main-thread queue from another thread
};

// One scripted answer: success with a value, or an error, at a timing.
template <typename T>
struct Reply {
    bool ok = true;     // success
    T value{};          // the answer's data
    std::string error;  // the error text when not ok
    Timing timing;      // when it arrives

    // A success with `v`.
    static Reply Ok(T v = T{}) {
        Reply r;
        r.value = std::move(v);
        return r;
    }
    // A failure with `err`.
    static Reply Fail(std::string err) {
        Reply r;
        r.ok = false;
        r.error = std::move(err);
        return r;
    }
    // An answer that never comes.
    static Reply Never() {
        Reply r;
        r.timing.never = true;
        return r;
    }
    // The same, `n` frames later.
    Reply AfterFrames(int n) && {
        timing.frames = n;
        return std::move(*this);
    }
    // The same, `s` real seconds later.
    Reply AfterSeconds(double s) && {
        timing.seconds = s;
        return std::move(*this);
    }
    // The same, posted from a worker thread.
    Reply FromWorker() && {
        timing.fromWorker = true;
        return std::move(*this);
    }
};

// A queue of replies for one kind of call; when it runs dry, the fallback answers.
template <typename T>
class Script {
public:
    // A script that answers `fallback` when empty.
    explicit Script(Reply<T> fallback = Reply<T>::Ok()) : _fallback(std::move(fallback)) {}

    // Queues a reply.
    Script& Push(Reply<T> r) {
        _queue.push_back(std::move(r));
        return *this;
    }
    // Shorthands for the common cases.
    Script& Ok(T v = T{}) { return Push(Reply<T>::Ok(std::move(v))); }
    Script& Fail(std::string err) { return Push(Reply<T>::Fail(std::move(err))); }
    Script& Never() { return Push(Reply<T>::Never()); }
    void SetFallback(Reply<T> r) { _fallback = std::move(r); }  // what answers once the queue is empty

    // The next reply (the fallback when none is queued).
    Reply<T> Next() {
        if (_queue.empty()) return _fallback;
        Reply<T> r = std::move(_queue.front());
        _queue.pop_front();
        return r;
    }
    size_t pending() const { return _queue.size(); }  // replies still queued
    void Clear() { _queue.clear(); }                  // drops the queued replies

private:
    std::deque<Reply<T>> _queue;
    Reply<T> _fallback;
};

}  // namespace engine::platform
