#pragma once
// The girl suitcase puzzle level's placeholder scene, registered as "GirlSuitcasePuzzle".
namespace Games::GirlSuitcasePuzzle {

void BuildGirlSuitcasePuzzleScene();

}  // namespace Games::GirlSuitcasePuzzle
