#pragma once
// The poor girl's room and care: the room stage (fireplace, firewood, fire, two panes) and then the care
// stage (towel, comb, plasters, clothes). Each stage's completions are cleaning steps; a finished stage
// moves the level on: the room to the care stage, the care stage to the win.
#include <vector>

#include "core/CleaningController.h"
#include "engine/anim/SkeletonAnimation.h"
#include "kit/BaseStep.h"

namespace Games::HelpPoorGirl {

class HelpPoorGirlController : public CleaningController {
public:
    // Set in the scene
    std::vector<engine::Ref<Common::BaseStep>> _steps;
    engine::Ref<engine::SkeletonAnimation> _girlSkeleton;
    engine::Ref<engine::GameObject> _transition;

    void OnEnable() override;
    void OnDisable() override;

    void HandleNextStep(int step);

private:
    void OnCompleted() { HandleStepCompleted(); }
    void OnFailed() { HandleStepFailed(); }
};

}  // namespace Games::HelpPoorGirl
