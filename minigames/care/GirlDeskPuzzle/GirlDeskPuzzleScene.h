#pragma once

namespace Games::GirlDeskPuzzle {

// The dusty desk, the duster, the things to put away and their places (shown once the desk is dusted).
void BuildGirlDeskPuzzleScene();

}  // namespace Games::GirlDeskPuzzle
