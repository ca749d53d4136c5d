#pragma once
// Three rounds of turning tiles: four tiles; then the group tilts, spreads and gains more tiles; then a
// second group joins. Each round begins scrambled and ends on the tap that leaves every tile in play right;
// the finished picture then fades in and the level is won.
#include <vector>

#include "core/LevelController.h"
#include "engine/core/Core.h"
#include "minigames/cooking-and-puzzles/TilePuzzle/Step.h"
#include "minigames/cooking-and-puzzles/TilePuzzle/Tile.h"

namespace Games::TilePuzzle {

class TilePuzzleController : public LevelController {
public:
    // Set in the scene
    engine::Ref<engine::Transform> _final;           // inactive until the end
    std::vector<engine::Vector3> _step1ExtendPos;    // where tiles 0 to 3 spread to after the first round
    std::vector<engine::Ref<Step>> _steps;           // [0] the first group, [1] the second (inactive)

    int CurrentRound() const { return _currentRound; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnTilePlaced();

private:
    // Every tile of every group, for the subscriptions.
    std::vector<Tile*> AllTiles() const;
    // The first round's four tiles, or null for each one the scene lacks.
    Tile* FirstTile(size_t i) const { return i < _tiles.size() ? _tiles[i].get() : nullptr; }
    bool AllCorrect(size_t count) const;
    bool SceneIsPlayable();

    engine::Routine IENextRound();
    engine::Routine IENextStep();
    engine::Routine IEFinish();

    std::vector<engine::Ref<Tile>> _tiles;
    int _currentRound = 0;
    bool _playable = false;
};

}  // namespace Games::TilePuzzle
