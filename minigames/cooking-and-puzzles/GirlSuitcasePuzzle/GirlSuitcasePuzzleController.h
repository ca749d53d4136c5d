#pragma once
// The suitcase room: the packed things wait hidden in the suitcase until it springs open, then fly out to
// where they belong in the room; every one put away in its place wins, by the slot puzzle's rule.
#include "engine/core/Routine.h"
#include "kit/PuzzleController.h"
#include "minigames/cooking-and-puzzles/GirlSuitcasePuzzle/Suitcase.h"

namespace Games::GirlSuitcasePuzzle {

class GirlSuitcasePuzzleController : public PuzzleController {
public:
    // Set in the scene
    engine::Ref<Suitcase> _suitcase;

    void OnEnable() override;
    void OnDisable() override;
    void OnSuitcaseOpened();

private:
    engine::Routine IEPack();
};

}  // namespace Games::GirlSuitcasePuzzle
