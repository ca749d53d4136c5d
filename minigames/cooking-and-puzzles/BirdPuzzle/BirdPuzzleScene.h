#pragma once
// Where the bird puzzle's scene puts its ropes (read by the level's test), and its builder.
#include "engine/core/Math.h"

namespace Games::BirdPuzzle {

inline constexpr float kUpperRopeY = 3.0f;
inline constexpr float kLowerRopeY = -2.0f;
inline constexpr int kPlacesPerRope = 3;

void BuildBirdPuzzleScene();

}  // namespace Games::BirdPuzzle
