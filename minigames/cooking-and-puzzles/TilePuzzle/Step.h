#pragma once
// One group of tiles; its transform is the pivot the group tilts about.
#include <vector>

#include "engine/core/Core.h"
#include "minigames/cooking-and-puzzles/TilePuzzle/Tile.h"

namespace Games::TilePuzzle {

class Step : public engine::Component {
public:
    // Set in the scene
    std::vector<engine::Ref<Tile>> tiles;
};

}  // namespace Games::TilePuzzle
