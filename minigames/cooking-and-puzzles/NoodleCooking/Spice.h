#pragma once
// The dried-vegetable packet. Once the sauce is in, dropped on the noodle cup it hangs above it, the
// scissors cut it, it tips over and the vegetables settle in the cup. Optional for the win.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/input/FingerSelectable.h"
#include "engine/render/Sorting.h"
#include "engine/tween/Tween.h"
#include "minigames/cooking-and-puzzles/NoodleCooking/Scissor.h"

namespace Games::NoodleCooking {

class Spice : public engine::SelectableBehaviour {
public:
    // Set in the scene
    int _layerMask = 0;  // the noodle cup's drop zone
    engine::Vector3 _offset{0, 3, 0};
    engine::Ref<Scissor> _scissor;
    engine::Ref<engine::Transform> _cuttingPoint;
    engine::Ref<engine::Transform> _rotator;  // the packet body that tips over
    engine::Ref<engine::Transform> _driedVegetable;
    std::shared_ptr<engine::AudioClip> _selectSfx;

    engine::Event<> onCompleted;  // the vegetables are in

    void Start() override;
    void OnSelected(engine::TouchController* select) override;
    void OnDeselected(engine::TouchController* select) override;

private:
    void Return();
    void Open(engine::Transform* vegetablePoint);
    void SetLayer(const char* layer);

    engine::Ref<engine::SortingGroup> _sortingGroup;
    engine::Vector3 _startPos;
    engine::Sequence _sequence, _openSequence;
};

}  // namespace Games::NoodleCooking
