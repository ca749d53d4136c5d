#pragma once
// Plays the three sub-levels in turn: each solved one makes way for the next, and the last wins the level.
#include <vector>

#include "core/LevelController.h"
#include "minigames/cooking-and-puzzles/JuiceSort/Level.h"

namespace Games::JuiceSort {

class JuiceSortController : public LevelController {
public:
    // Set in the scene
    std::vector<engine::Ref<Level>> _levels;  // in play order; only the first starts active

    void Start() override;
    void OnDestroy() override;
    void OnLevelCompleted(int level);
};

}  // namespace Games::JuiceSort
