#pragma once
// The refrigerator level: three scenes shown one after another. The scene wires each scene's finish to
// NextStep, and the last one's to the win.
#include <vector>

#include "core/LevelController.h"
#include "engine/core/Core.h"
#include "minigames/care/RefrigeratorCleaning/Steps.h"

namespace Games::RefrigeratorCleaning {

class RefrigeratorCleaningController : public LevelController {
public:
    // Set in the scene
    std::vector<engine::Ref<BaseStep>> _steps;  // in play order

    int CurrentStep() const { return _currentStep; }

    void Start() override;
    void NextStep();

private:
    int _currentStep = 0;
};

}  // namespace Games::RefrigeratorCleaning
