#pragma once
// The clean ear level's placeholder scene, registered as "CleanEar".
#include "engine/core/Math.h"

namespace Games::CleanEar {

void BuildCleanEarScene();

// Where the ear (both views) is centred.
inline const engine::Vector3 kEar{-0.4f, 1.6f, 0};
// Each tool's working point rides this far above the finger.
inline constexpr float kToolLift = 0.8f;

}  // namespace Games::CleanEar
