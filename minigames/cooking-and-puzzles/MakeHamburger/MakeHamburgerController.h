#pragma once
// Making a hamburger in three steps shown one after another: fry the patties, cut the vegetables, stack
// the ingredients on the plate by tapping them in order. A fade swaps the steps; a photo flash ends it.
#include <memory>
#include <vector>

#include "core/LevelController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "minigames/cooking-and-puzzles/MakeHamburger/Steps.h"

namespace Games::MakeHamburger {

class MakeHamburgerController : public LevelController {
public:
    // Set in the scene
    engine::Ref<engine::Image> _fadeImage;  // full screen: the fade and the flash; switched off when idle
    std::vector<engine::Ref<BaseStep>> _steps;  // in play order; all but the first start inactive
    std::shared_ptr<engine::AudioClip> _captureSfx;

    int CurrentStep() const { return _currentStep; }

    void Start() override;
    // Wired to every step's onFinishEvent.
    void NextStep();

private:
    engine::Routine IETransition();
    engine::Routine IEFinish();

    int _currentStep = 0;
    engine::Sequence _flash;
};

}  // namespace Games::MakeHamburger
