#pragma once
#include "engine/core/Math.h"

namespace Games::NavelCleaning {
// The level scene (also called by tests that change the scene before it wakes).
void BuildNavelCleaningScene();
// Where the navel and the piercing hole above it are.
inline constexpr engine::Vector3 kNavel{0, 1.2f, 0};
inline constexpr engine::Vector3 kHole{0, 2.3f, 0};
}  // namespace Games::NavelCleaning
