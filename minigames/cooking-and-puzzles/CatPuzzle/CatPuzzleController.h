#pragma once
// Blocks onto the board: the release that places the last loose block wins, and no block moves after.
#include <vector>

#include "core/LevelController.h"
#include "minigames/cooking-and-puzzles/CatPuzzle/Block.h"

namespace Games::CatPuzzle {

class CatPuzzleController : public LevelController {
public:
    // Set in the scene
    std::vector<engine::Ref<Block>> _blocks;

    void OnEnable() override;
    void OnDisable() override;

    void OnBlockPlaced();
};

}  // namespace Games::CatPuzzle
