#pragma once
// Where the fish tank scene puts what the player reaches for (read by the level's test), and its builder.
#include "engine/core/Math.h"

namespace Games::FishTank {

inline const engine::Vector3 kTankCenter{0, 1.5f, 0};
inline constexpr float kTankWidth = 8.6f, kTankHeight = 6.0f;
inline constexpr float kTrayY = -7.3f;
// How far above the finger the net and the sponge are carried, so the finger does not hide them.
inline constexpr float kToolLift = 1.2f;

void BuildFishTankScene();

}  // namespace Games::FishTank
