#pragma once
// Feeding the pet: every food piece into its bowl wins, by the slot puzzle's own rule; the pet's
// reactions are wired to the bowls in the scene.
#include "kit/PuzzleController.h"

namespace Games::PetFeeding {

class PetFeedingController : public PuzzleController {};

}  // namespace Games::PetFeeding
