#pragma once
// The kettle of the second stage. Released above a noodle cup that is ready (sauce in, toppings complete)
// it moves beside the cup and tilts to pour; the cup calls StopPour when it is full. Used once.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/input/FingerSelectable.h"
#include "engine/render/Sorting.h"
#include "engine/tween/Tween.h"

namespace Games::NoodleCooking {

class Kettle : public engine::SelectableBehaviour {
public:
    // Set in the scene
    int _layerMask = 0;                       // probed below the spout
    engine::Vector3 _offset;                  // its place beside the noodle cup while pouring
    engine::Ref<engine::Transform> _rotator;  // the body that tilts; the probe starts there
    engine::Ref<engine::Transform> _lid;
    std::shared_ptr<engine::AudioClip> _selectSfx;
    engine::Ref<engine::GameObject> _waterEffect;

    engine::Event<> onWatered;  // the pouring pose is reached

    void Start() override;
    void OnSelected(engine::TouchController* select) override;
    void OnDeselected(engine::TouchController* select) override;
    void StopPour();

private:
    void Pour(engine::Vector3 cupPosition);
    void Return();

    engine::Ref<engine::SortingGroup> _sortingGroup;
    engine::Vector3 _startPos;
    engine::Sequence _sequence, _pourSequence;
};

}  // namespace Games::NoodleCooking
