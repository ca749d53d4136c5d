#pragma once
// One sub-level: a bottle and a row of cups. A press on a cup pours into it from the bottle, or from the
// fullest cup once the bottle is empty; a release swings the pouring vessel back and, with the bottle
// empty, checks whether every cup holds about the same.
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "minigames/cooking-and-puzzles/JuiceSort/Cup.h"

namespace Games::JuiceSort {

class Level : public engine::Component {
public:
    // Set in the scene
    int _layerMask = engine::Layers::kDefaultRaycastLayers;
    engine::Ref<Bottle> _bottle;
    std::vector<engine::Ref<Cup>> _cups;  // their order breaks ties for the fullest cup
    float _tolerance = 0.05f;
    int _level = 1;

    // Raised with _level when the closing animation has ended.
    engine::Event<int> onCompleted;

    bool IsCompleted() const { return _isCompleted; }
    Bottle* CurrentBottle() const { return _currentBottle.get(); }

    void Start() override;
    void Update() override;
    engine::Routine IEComplete();

private:
    void OnPress();
    void OnRelease();

    engine::Ref<engine::Camera> _camera;
    engine::Ref<Bottle> _currentBottle;
    bool _isCompleted = false;
    std::vector<Cup*> _byLevel;  // reused by each press
};

}  // namespace Games::JuiceSort
