#pragma once
// The harvest sorting's placeholder scene, registered as "HarvestPuzzle".
namespace Games::HarvestPuzzle {

void BuildHarvestPuzzleScene();

}  // namespace Games::HarvestPuzzle
