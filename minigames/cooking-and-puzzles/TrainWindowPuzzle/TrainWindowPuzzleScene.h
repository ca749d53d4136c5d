#pragma once
// The train window level's placeholder scene, for tests that alter it before it runs.

namespace Games::TrainWindowPuzzle {

void BuildTrainWindowPuzzleScene();

}  // namespace Games::TrainWindowPuzzle
