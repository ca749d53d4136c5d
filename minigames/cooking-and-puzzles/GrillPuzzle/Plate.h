#pragma once
// A plate for one kind of food: each piece of its kind shows one more served picture, and the piece that
// fills it shows the tick and tells the level.
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Renderer.h"

namespace Games::GrillPuzzle {

class Food;

class Plate : public engine::Component {
public:
    // Set in the scene
    int _id = 0;
    engine::Ref<engine::GameObject> _tickDone;
    std::vector<engine::Ref<engine::SpriteRenderer>> _foodRenderers;  // hidden at load; as many as it takes

    engine::Event<> onCompleted;

    bool IsFulled() const { return _isFulled; }
    int Count() const { return _count; }

    void Awake() override;
    // Takes the food onto the plate; true when it is of the plate's kind (and counted).
    bool CanAddFood(Food* food);

private:
    engine::Bounds _bounds;
    int _count = 0;
    bool _isFulled = false;
};

}  // namespace Games::GrillPuzzle
