#pragma once
// The letter put back together: the release that leaves every listed piece in its place wins.
#include "kit/PuzzleController.h"

namespace Games::LetterPuzzle {

class LetterPuzzleController : public PuzzleController {};

}  // namespace Games::LetterPuzzle
