/*
 * Turns vibration requests into records in a bounded log owned by the running engine. The static
 * calls fill in a HapticCall, and Record stamps it with the switch and stores it. An engine must
 * be running, since System() goes through Engine::Get(), which throws otherwise.
 */
#include "engine/audio/Haptics.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
// The per-engine record of calls and the switch, so two engines in one process never share them.
class HapticsSystem : public EngineSystem {
public:
    bool enabled = true;
    std::deque<HapticCall> calls;
    void Record(HapticCall call);
};

HapticsSystem& System() {
    return Engine::Get().GetSystem<HapticsSystem>();
}
}  // namespace

void HapticsSystem::Record(HapticCall call) {
    // Stamped at the moment of the call, so flipping the switch later leaves earlier records as
    // they were.
    call.suppressed = !enabled;
    // Dropping the oldest before the push caps the log at 256: call 257 pushes out call 1.
    if (calls.size() >= Haptics::kKeptCalls) calls.pop_front();
    calls.push_back(call);
}

void Haptics::Play(HapticPreset preset) {
    HapticCall c;
    c.kind = HapticCall::Kind::Preset;
    c.preset = preset;
    System().Record(c);
}

void Haptics::PlayConstant(float amplitude, float frequency, float duration) {
    HapticCall c;
    c.kind = HapticCall::Kind::Constant;
    c.amplitude = amplitude;
    c.frequency = frequency;
    c.duration = duration;
    System().Record(c);
}

void Haptics::PlayEmphasis(float amplitude, float frequency) {
    HapticCall c;
    c.kind = HapticCall::Kind::Emphasis;
    c.amplitude = amplitude;
    c.frequency = frequency;
    System().Record(c);
}

void Haptics::SetEnabled(bool on) {
    System().enabled = on;
}
bool Haptics::enabled() {
    return System().enabled;
}
const std::deque<HapticCall>& Haptics::calls() {
    return System().calls;
}
void Haptics::ClearCalls() {
    System().calls.clear();
}

}  // namespace engine
