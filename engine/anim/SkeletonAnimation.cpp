/*
 * Plays named, timed entries on independent tracks, each with its own queue, and reports
 * completions. SetAnimation and the Add calls build a TrackEntry and start or queue it; Update
 * then passes the scaled frame time to Advance for each track. Advance spends that time across
 * entry ends, delays and starts, so what one entry leaves over flows into the next within the same
 * frame. Listeners run in the middle of this and may change the tracks.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

SkeletonData& SkeletonData::AddAnimation(std::string name, float duration, std::shared_ptr<Sprite> sprite) {
    _animations.push_back({std::move(name), duration < 0 ? 0.0f : duration, std::move(sprite)});
    return *this;
}

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
    for (const Animation& a : _animations)
        if (a.name == name) return &a;
    return nullptr;
}

// Growing adds idle tracks for skipped indices and may move them all, so a returned reference
// lasts only until the next growth.
SkeletonAnimation::Track& SkeletonAnimation::TrackAt(int track) {
    if (track < 0) throw std::out_of_range("negative animation track");
    if (static_cast<size_t>(track) >= _tracks.size()) _tracks.resize(track + 1);
    return _tracks[track];
}

bool SkeletonAnimation::MakeEntry(int track, std::string_view name, bool loop, TrackEntry& out) const {
    const SkeletonData::Animation* a = skeletonData ? skeletonData->FindAnimation(name) : nullptr;
    if (!a) {
        Debug::LogError("Animation not found: " + std::string(name), this);
        return false;
    }
    out.track = track;
    out.name = a->name;
    out.loop = loop;
    out.duration = a->duration;
    return true;
}

void SkeletonAnimation::Start(Track& t, TrackEntry entry) {
    t.current = std::move(entry);
    t.current.trackTime = 0;
    t.playing = true;
    t.completed = false;
    t.waited = 0;
}

void SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
    TrackEntry e;
    // The lookup comes first, so an unknown name leaves the current entry, the queue and the track
    // count as they were.
    if (!MakeEntry(track, name, loop, e)) return;
    Track& t = TrackAt(track);
    t.queue.clear();
    Start(t, std::move(e));
}

void SkeletonAnimation::Queue(int track, TrackEntry entry) {
    Track& t = TrackAt(track);
    // On an idle track with nothing to wait for, it starts now, as SetAnimation would.
    if (!t.playing && t.queue.empty() && entry.delay <= 0) {
        Start(t, std::move(entry));
        return;
    }
    t.queue.push_back(std::move(entry));
}

void SkeletonAnimation::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    TrackEntry e;
    if (!MakeEntry(track, name, loop, e)) return;
    e.delay = delay;
    Queue(track, std::move(e));
}

void SkeletonAnimation::AddEmptyAnimation(int track, float mixDuration, float delay) {
    TrackEntry e;
    e.track = track;
    e.duration = mixDuration < 0 ? 0.0f : mixDuration;
    e.delay = delay;
    Queue(track, std::move(e));
}

// A once entry that has ended still counts as playing and is returned; a finished empty entry
// gives null.
const TrackEntry* SkeletonAnimation::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= _tracks.size() || !_tracks[track].playing) return nullptr;
    return &_tracks[track].current;
}

std::string SkeletonAnimation::currentName(int track) const {
    const TrackEntry* e = GetCurrent(track);
    return e ? e->name : std::string();
}

std::vector<std::string> SkeletonAnimation::queuedNames(int track) const {
    std::vector<std::string> out;
    if (track >= 0 && static_cast<size_t>(track) < _tracks.size())
        for (const TrackEntry& e : _tracks[track].queue) out.push_back(e.name);
    return out;
}

std::shared_ptr<Sprite> SkeletonAnimation::currentSprite() const {
    const TrackEntry* e = GetCurrent(0);
    if (!e || e->isEmpty() || !skeletonData) return nullptr;
    const SkeletonData::Animation* a = skeletonData->FindAnimation(e->name);
    return a ? a->sprite : nullptr;
}

void SkeletonAnimation::Update() {
    float dt = Time::deltaTime() * timeScale;
    if (dt <= 0) return;
    for (size_t i = 0; i < _tracks.size(); ++i) Advance(static_cast<int>(i), dt);
}

void SkeletonAnimation::Advance(int index, float dt) {
    // Bounded: a zero-length looping animation completes once per frame, not forever.
    for (int guard = 0; guard < 64; ++guard) {
        Track& t = _tracks[index];  // re-read: a completion listener may add tracks
        if (!t.playing || t.completed) {
            if (t.queue.empty()) {
                // Clearing the wait here makes the delay of an entry added later count from its
                // adding, not from the last entry's end.
                t.waited = 0;
                if (t.playing) t.current.trackTime += dt;
                return;
            }
            // With a delay of 0.5, 0.45 already waited and a dt of 0.1, need is 0.05 and the next
            // entry starts with 0.05 s still to play.
            float need = t.queue.front().delay - t.waited;
            if (dt < need) {
                t.waited += dt;
                return;
            }
            dt -= need > 0 ? need : 0;
            TrackEntry next = std::move(t.queue.front());
            t.queue.pop_front();
            Start(t, std::move(next));
            continue;
        }
        TrackEntry& e = t.current;
        float end = e.duration;
        if (e.loop) {
            if (e.duration <= 0) {
                end = e.trackTime;  // completes every frame
            } else {
                // trackTime keeps growing over the loops: at 2.3 s into a 1 s animation the
                // current loop ends at 3.
                end = (std::floor(e.trackTime / e.duration) + 1.0f) * e.duration;
            }
            if (e.duration > 0 && e.trackTime + dt < end) {
                e.trackTime += dt;
                return;
            }
        } else if (e.trackTime + dt < end) {
            e.trackTime += dt;
            return;
        }
        dt -= end - e.trackTime;
        if (dt < 0) dt = 0;
        e.trackTime = end;
        // A looping entry goes on unless something waits for its loop to end.
        if (!e.loop || !t.queue.empty()) {
            t.completed = true;
            t.waited = 0;
        }
        if (e.isEmpty()) t.playing = false;  // back to the setup pose
        // A copy, because a listener may restart this track or grow _tracks, which would overwrite
        // or move e.
        TrackEntry done = e;
        OnComplete.Invoke(done);
        // A zero-length loop uses up no time, so without this return it would complete up to 64
        // times in one frame.
        if (done.loop && done.duration <= 0 && _tracks[index].queue.empty()) return;
    }
}

}  // namespace engine
