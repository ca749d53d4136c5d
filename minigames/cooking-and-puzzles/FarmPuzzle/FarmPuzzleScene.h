#pragma once
// The farm puzzle's placeholder scene, registered as "FarmPuzzle".
namespace Games::FarmPuzzle {

void BuildFarmPuzzleScene();

}  // namespace Games::FarmPuzzle
