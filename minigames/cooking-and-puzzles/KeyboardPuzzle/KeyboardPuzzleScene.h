#pragma once
// The keyboard puzzle level's placeholder scene, registered as "KeyboardPuzzle".
namespace Games::KeyboardPuzzle {

void BuildKeyboardPuzzleScene();

}  // namespace Games::KeyboardPuzzle
