#pragma once
// A curve of keyed values with in and out tangents, evaluated as cubic Hermite segments.
#include <initializer_list>
#include <vector>

namespace engine {

// One key of a curve.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at this key
    float outTangent = 0;  // slope leaving this key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);  // from keys in any order

    // Straight line between two points (both tangents the slope).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat tangents at both ends: a smooth start and stop.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // A flat line at `value` between the two times.
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // Outside the keyed range the first or last value holds; one key is a constant; no key gives 0.
    float Evaluate(float time) const;

    // Keeps the keys sorted by time; returns the new key's index.
    int AddKey(const Keyframe& key);
    // A key with flat tangents.
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
    const std::vector<Keyframe>& keys() const { return _keys; }    // sorted by time
    int length() const { return static_cast<int>(_keys.size()); }  // how many keys

private:
    std::vector<Keyframe> _keys;
};

}  // namespace engine
