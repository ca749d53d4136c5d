#pragma once
// The cat that jumps out of the suitcase: the finger may carry it anywhere for fun; each pick-up draws it
// above everything picked up before. It takes no part in the win.
#include <memory>

#include "core/SortingOrderController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/FingerSelectable.h"
#include "engine/render/Sorting.h"
#include "engine/tween/Tween.h"

namespace Games::GirlSuitcasePuzzle {

class Cat : public engine::SelectableBehaviour {
public:
    // Set in the scene
    std::shared_ptr<engine::AudioClip> _selectSfx;

    void Start() override;
    void OnSelected(engine::TouchController* select) override;
    void OnDeselected(engine::TouchController* select) override;

private:
    engine::Ref<engine::SkeletonAnimation> _skeleton;
    engine::Ref<engine::SortingGroup> _sortingGroup;
    engine::Ref<SortingOrderController> _sortingController;
    engine::Tween _zoomTween;
};

}  // namespace Games::GirlSuitcasePuzzle
