#pragma once
// The farm yard: every animal dragged into its own cage wins, the moment the last one settles.
#include <vector>

#include "core/LevelController.h"
#include "minigames/cooking-and-puzzles/FarmPuzzle/Cattle.h"

namespace Games::FarmPuzzle {

class FarmPuzzleController : public LevelController {
public:
    // Set in the scene
    std::vector<engine::Ref<Cattle>> _cattles;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCattleHolded();
    // Logs every animal whose cage is missing from the scene: such a level could never be won.
    void CheckScene() const;
};

}  // namespace Games::FarmPuzzle
