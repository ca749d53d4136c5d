#pragma once
// Vibration: presets, constant and emphasis. Every call is recorded (tests assert them); with the global
// switch off a call is recorded as suppressed and vibrates nothing. The desktop has no vibrator, so
// recording is all that happens there.
#include <cstddef>
#include <deque>

#include "engine/core/System.h"

namespace engine {

// The vibration presets.
enum class HapticPreset { Light, Medium, Heavy };

// One recorded vibration request.
struct HapticCall {
    enum class Kind { Preset, Constant, Emphasis };    // preset, constant or emphasis
    Kind kind = Kind::Preset;                          // which call it was
    HapticPreset preset = HapticPreset::Light;         // presets: which one
    float amplitude = 0, frequency = 0, duration = 0;  // constant and emphasis: the settings
    bool suppressed = false;                           // made while vibration was switched off
};

// The vibrator.
class Haptics {
public:
    static void Play(HapticPreset preset);  // a preset
    // A steady vibration of `duration` seconds.
    static void PlayConstant(float amplitude, float frequency, float duration);
    static void PlayEmphasis(float amplitude, float frequency);  // one short strong pulse

    static void SetEnabled(bool enabled);  // the global switch
    static bool enabled();                 // whether it is on

    // The most recent calls (the oldest are dropped past a few hundred).
    static const std::deque<HapticCall>& calls();
    static void ClearCalls();                  // forgets the recorded calls
    static constexpr size_t kKeptCalls = 256;  // how many calls are kept
};

}  // namespace engine
