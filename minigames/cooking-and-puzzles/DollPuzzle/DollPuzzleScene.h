#pragma once
// The nesting-doll level's placeholder scene, for its test and the level flow.

namespace Games::DollPuzzle {

void BuildDollPuzzleScene();

}  // namespace Games::DollPuzzle
