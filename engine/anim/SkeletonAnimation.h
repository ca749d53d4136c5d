#pragma once
// A skeletal-animation stand-in: a skeleton lists named animations with durations; tracks play them
// (looping or once), queue more after them and report each completion. Time runs on scaled time ×
// the skeleton's time scale. It poses nothing: the current name (and an optional sprite) is what shows.
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

struct Sprite;

// Content: a skeleton's animations.
class SkeletonData {
public:
    // One animation of a skeleton.
    struct Animation {
        std::string name;                // the animation's name
        float duration = 1.0f;           // seconds
        std::shared_ptr<Sprite> sprite;  // optional look while it plays
    };
    // A skeleton with no animations.
    explicit SkeletonData(std::string name = {}) : _name(std::move(name)) {}
    // The same, shared.
    static std::shared_ptr<SkeletonData> Create(std::string name = {}) {
        return std::make_shared<SkeletonData>(std::move(name));
    }
    // Adds a named animation.
    SkeletonData& AddAnimation(std::string name, float duration, std::shared_ptr<Sprite> sprite = nullptr);
    const Animation* FindAnimation(std::string_view name) const;  // by name, or null
    const std::string& name() const { return _name; }             // the skeleton's name

private:
    std::string _name;
    std::vector<Animation> _animations;
};

// What a track plays or will play. An empty entry returns the track to the setup pose over `mix`.
struct TrackEntry {
    int track = 0;                                 // the track it plays on
    std::string name;                              // empty for an empty entry
    bool loop = false;                             // loops until replaced
    float delay = 0;                               // after the previous entry's end (queued entries)
    float duration = 0;                            // the animation's, or the mix of an empty entry
    float trackTime = 0;                           // seconds played
    bool isEmpty() const { return name.empty(); }  // an empty entry
};

// A skeleton animation player.
class SkeletonAnimation : public Component {
public:
    // Set in the scene
    std::shared_ptr<SkeletonData> skeletonData;  // its animations
    float timeScale = 1.0f;                      // playback speed factor

    // Replaces what the track plays at once and drops its queue. Unknown names are logged and ignored.
    void SetAnimation(int track, std::string_view name, bool loop);
    // Starts after the last queued entry (or the current one) ends: a once entry at its end, a looping
    // one at the end of its current loop; then `delay` seconds more. On an idle track, or after an entry
    // that has already ended: `delay` seconds from now (at once with no delay).
    void AddAnimation(int track, std::string_view name, bool loop, float delay = 0.0f);
    // Queues a return to the setup pose over `mixDuration`.
    void AddEmptyAnimation(int track, float mixDuration = 0.0f, float delay = 0.0f);

    // For tests and the renderer: what plays now (null when the track is idle) and what is queued.
    const TrackEntry* GetCurrent(int track) const;
    std::string currentName(int track = 0) const;               // what plays now, empty when idle
    std::vector<std::string> queuedNames(int track = 0) const;  // what is queued, in order
    // The current animation's sprite on track 0, if the skeleton gives one.
    std::shared_ptr<Sprite> currentSprite() const;

    // Each time an entry finishes: every loop of a looping one, the end of a once one, the end of the
    // mix of an empty one.
    Event<const TrackEntry&> OnComplete;

    void Update() override;  // advances every track

private:
    struct Track {
        bool playing = false;
        TrackEntry current;
        bool completed = false;  // the entry has ended (or finished the loop a queued one waits for)
        float waited = 0;        // since then, towards the next entry's delay
        std::deque<TrackEntry> queue;
    };
    Track& TrackAt(int track);
    bool MakeEntry(int track, std::string_view name, bool loop, TrackEntry& out) const;
    void Queue(int track, TrackEntry entry);
    void Start(Track& t, TrackEntry entry);
    void Advance(int index, float dt);

    std::vector<Track> _tracks;
};

}  // namespace engine
