#pragma once
// Vibration: presets, constant and emphasis. Every call is recorded (tests assert them); with the global
// switch off a call is recorded as suppressed and vibrates nothing. The desktop has no vibrator, so
// recording is all that happens there.
#include <cstddef>
#include <deque>

#include "engine/core/System.h"

namespace engine {

enum class HapticPreset { Light, Medium, Heavy };

struct HapticCall {
    enum class Kind { Preset, Constant, Emphasis };
    Kind kind = Kind::Preset;
    HapticPreset preset = HapticPreset::Light;
    float amplitude = 0, frequency = 0, duration = 0;
    bool suppressed = false;
};

class Haptics {
public:
    static void Play(HapticPreset preset);
    static void PlayConstant(float amplitude, float frequency, float duration);
    static void PlayEmphasis(float amplitude, float frequency);

    static void SetEnabled(bool enabled);
    static bool enabled();

    // The most recent calls (the oldest are dropped past a few hundred).
    static const std::deque<HapticCall>& calls();
    static void ClearCalls();
    static constexpr size_t kKeptCalls = 256;
};

class HapticsSystem : public EngineSystem {
public:
    bool enabled = true;
    std::deque<HapticCall> calls;
    void Record(HapticCall call);
};

}  // namespace engine
