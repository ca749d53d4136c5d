#pragma once
// The toolbox packing's placeholder scene, registered as "ToolboxPuzzle".
namespace Games::ToolboxPuzzle {

void BuildToolboxPuzzleScene();

}  // namespace Games::ToolboxPuzzle
