#pragma once
// Where the cat puzzle's scene lays its board out (read by the level's test), and its builder.
#include "engine/core/Math.h"

namespace Games::CatPuzzle {

inline constexpr float kCell = 1.45f;
inline constexpr int kBoardRows = 4;
inline constexpr int kBoardCols = 4;
// The lower-left corner of the board.
inline const engine::Vector3 kBoardOrigin{-2 * kCell, 0.4f, 0};

// The lower-left corner of board square (row, col).
inline engine::Vector3 SquareCorner(int row, int col) {
    return kBoardOrigin + engine::Vector3(static_cast<float>(col) * kCell, static_cast<float>(row) * kCell, 0);
}

void BuildCatPuzzleScene();

}  // namespace Games::CatPuzzle
