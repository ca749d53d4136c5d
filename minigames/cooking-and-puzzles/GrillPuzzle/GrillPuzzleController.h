#pragma once
// Serving from the grill: every couple of seconds a paw reaches in from one side and drops a random piece
// of food on the grill; the level is won when every plate is full.
#include <array>
#include <memory>
#include <vector>

#include "core/LevelController.h"
#include "engine/audio/AudioClip.h"
#include "minigames/cooking-and-puzzles/GrillPuzzle/Plate.h"

namespace Games::GrillPuzzle {

class GrillPuzzleController : public LevelController {
public:
    // Set in the scene
    float _spawnInterval = 2.0f;
    std::vector<engine::Template> _foodPrefabs;
    std::array<engine::Ref<engine::Transform>, 2>
        _hands;                             // left, right; each holds the food at its first child
    engine::Ref<engine::Transform> _grill;  // with a box collider, tagged "Player"
    std::vector<engine::Ref<Plate>> _plates;
    std::shared_ptr<engine::AudioClip> _catSfx;

    void Start() override;
    void CompleteLevel() override;
    void SkipLevel() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnPlateCompleted();

private:
    engine::Routine IESpawn();
    void Spawn();
    void StopSpawner();

    std::array<engine::Vector3, 2> _hidePos{};
    engine::Vector3 _minPos, _maxPos;
    engine::Coroutine _spawnCo;
    std::vector<int> _plateTokens;
};

}  // namespace Games::GrillPuzzle
