#pragma once
// The tile puzzle's scene builder (tests build it and then spoil a value to see the level cope).
namespace Games::TilePuzzle {

void BuildTilePuzzleScene();

}  // namespace Games::TilePuzzle
