#pragma once
// The fish tank level: a cleaning stage and a refilling stage, one numbered step per task; a full-screen
// fade swaps the first stage for the second, and the last placement wins.
#include <vector>

#include "core/CleaningController.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "kit/BaseStep.h"

namespace Games::FishTank {

class FishTankController : public CleaningController {
public:
    // Set in the scene
    engine::Ref<engine::Image> _fadeImage;  // its object inactive, its alpha 0 at load
    std::vector<engine::Ref<Games::Common::BaseStep>> _steps;  // [0] cleaning, [1] refilling

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void HandleNextStep(int step);

private:
    engine::Tween _fadeTween;
};

}  // namespace Games::FishTank
