#pragma once

namespace Games::BikePuzzle {

// The bike stand, its loose parts and the bike that rides off.
void BuildBikePuzzleScene();

}  // namespace Games::BikePuzzle
