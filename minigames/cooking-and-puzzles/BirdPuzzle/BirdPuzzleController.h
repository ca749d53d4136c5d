#pragma once
// Two ropes of places and a flock of numbered birds that fly in at random. The level is won when every
// place holds a bird and, along each rope, neighbours differ by exactly one. Of the birds taken off the
// ropes, only the two most recently freed keep crossing the screen; older ones wait beyond the edge.
#include <map>
#include <vector>

#include "core/LevelController.h"
#include "engine/render/Camera.h"
#include "minigames/cooking-and-puzzles/BirdPuzzle/Bird.h"

namespace Games::BirdPuzzle {

// The win rule on the levels of the birds in place order: along each rope (the first half of the places,
// then the rest) every two neighbours differ by exactly one.
bool RopesInOrder(const std::vector<int>& levels);

class BirdPuzzleController : public LevelController {
public:
    // Set in the scene
    std::vector<engine::Ref<Bird>> _birds;            // in the order they fly in
    std::vector<engine::Ref<engine::Transform>> _slots;  // the first half is the first rope, the rest the second

    engine::Vector3 leftLimit, rightLimit;  // the screen's edges at half its height

    void Start() override;

    bool TryAddBird(engine::Transform* slot, Bird* bird);
    void RemoveBird(engine::Transform* slot);
    bool IsCompleted() const;

    // The bird on (or flying to) a place; null while it is free.
    Bird* BirdOn(engine::Transform* slot) const;
    const std::vector<engine::Ref<Bird>>& FlyingBirds() const { return _flyingBirds; }

private:
    engine::Routine IEInitialize();
    void ApplyFlyingRule();

    engine::Ref<engine::Camera> _camera;
    std::map<engine::Transform*, engine::Ref<Bird>> _slotsDict;
    std::vector<engine::Ref<Bird>> _flyingBirds;  // oldest first
    size_t _flockSize = 0;                        // the birds that fly in: no more than there are places
};

}  // namespace Games::BirdPuzzle
