#pragma once
// A fully wired audio controller as a scene holds it: a mixer with the three exposed volumes, a music,
// an effects and an interface source routed to their groups, and the clips the core plays by name
// (placeholder tones until real sounds arrive). Works in a scene builder and in a live scene alike.
#include "core/AudioController.h"

namespace AudioSetup {

// The clip of that name from the clip table, registered as a placeholder tone on first use.
std::shared_ptr<engine::AudioClip> PlaceholderClip(const std::string& name, double seconds, float hz);

AudioController* CreateAudioController(engine::Transform* parent = nullptr);

}  // namespace AudioSetup
