/*
 * Listens to the blocks' onPlaced while enabled. Each placement checks the whole list again, so
 * the blocks may be placed in any order; once none is loose, selection is switched off and GameWin
 * is called.
 */
#include "minigames/cooking-and-puzzles/CatPuzzle/CatPuzzleController.h"

#include <algorithm>

#include "core/GameController.h"

namespace Games::CatPuzzle {

void CatPuzzleController::OnEnable() {
    LevelController::OnEnable();
    for (auto& block : _blocks)
        if (block) block->onPlaced.Add(this, &CatPuzzleController::OnBlockPlaced);
}

void CatPuzzleController::OnDisable() {
    for (auto& block : _blocks)
        if (block) block->onPlaced.Remove(this, &CatPuzzleController::OnBlockPlaced);
    LevelController::OnDisable();
}

void CatPuzzleController::OnBlockPlaced() {
    // An empty entry counts as placed, so it does not hold up the win.
    bool allPlaced = std::all_of(_blocks.begin(), _blocks.end(),
                                 [](const engine::Ref<Block>& b) { return !b || b->IsPlaced(); });
    if (!allPlaced) return;
    for (auto& block : _blocks)
        if (block) block->DisableSelect();
    GameController::Instance()->GameWin();
}

}  // namespace Games::CatPuzzle
