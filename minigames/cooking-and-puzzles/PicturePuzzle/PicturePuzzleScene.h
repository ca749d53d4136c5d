#pragma once
// The picture puzzle's placeholder scene: four pieces below a two-by-two frame of slot boxes; the
// finished picture replaces the frame once every piece is in.
#include "engine/core/Math.h"

namespace Games::PicturePuzzle {

inline constexpr int kPieceCount = 4;
// Where piece i starts and where its box stands, in world units.
engine::Vector3 PieceStart(int i);
engine::Vector3 BoxPosition(int i);

void BuildScene();

}  // namespace Games::PicturePuzzle
