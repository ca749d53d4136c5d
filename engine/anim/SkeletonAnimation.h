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
    struct Animation {
        std::string name;
        float duration = 1.0f;
        std::shared_ptr<Sprite> sprite;  // optional look while it plays
    };
    explicit SkeletonData(std::string name = {}) : _name(std::move(name)) {}
    static std::shared_ptr<SkeletonData> Create(std::string name = {}) {
        return std::make_shared<SkeletonData>(std::move(name));
    }
    SkeletonData& AddAnimation(std::string name, float duration, std::shared_ptr<Sprite> sprite = nullptr);
    const Animation* FindAnimation(std::string_view name) const;
    const std::string& name() const { return _name; }

private:
    std::string _name;
    std::vector<Animation> _animations;
};

// What a track plays or will play. An empty entry returns the track to the setup pose over `mix`.
struct TrackEntry {
    int track = 0;
    std::string name;  // empty for an empty entry
    bool loop = false;
    float delay = 0;     // after the previous entry's end (queued entries)
    float duration = 0;  // the animation's, or the mix of an empty entry
    float trackTime = 0;
    bool isEmpty() const { return name.empty(); }
};

class SkeletonAnimation : public Component {
public:
    // Set in the scene
    std::shared_ptr<SkeletonData> skeletonData;
    float timeScale = 1.0f;

    // Replaces what the track plays at once and drops its queue. Unknown names are logged and ignored.
    void SetAnimation(int track, std::string_view name, bool loop);
    // Starts after the last queued entry (or the current one) ends: a once entry at its end, a looping
    // one at the end of its current loop; then `delay` seconds more. On an idle track, or after an entry
    // that has already ended: `delay` seconds from now (at once with no delay).
    void AddAnimation(int track, std::string_view name, bool loop, float delay = 0.0f);
    void AddEmptyAnimation(int track, float mixDuration = 0.0f, float delay = 0.0f);

    // For tests and the renderer: what plays now (null when the track is idle) and what is queued.
    const TrackEntry* GetCurrent(int track) const;
    std::string currentName(int track = 0) const;
    std::vector<std::string> queuedNames(int track = 0) const;
    // The current animation's sprite on track 0, if the skeleton gives one.
    std::shared_ptr<Sprite> currentSprite() const;

    // Each time an entry finishes: every loop of a looping one, the end of a once one, the end of the
    // mix of an empty one.
    Event<const TrackEntry&> OnComplete;

    void Update() override;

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
