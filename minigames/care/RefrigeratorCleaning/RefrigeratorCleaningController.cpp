/*
 * Walks an index along the list of scenes from 0, showing the next one and hiding the one before
 * it.
 */
#include "minigames/care/RefrigeratorCleaning/RefrigeratorCleaningController.h"

#include "engine/core/Format.h"
#include "kit/SceneValue.h"

namespace Games::RefrigeratorCleaning {

void RefrigeratorCleaningController::Start() {
    LevelController::Start();
    _currentStep = 0;
    for (size_t i = 0; i < _steps.size(); ++i)
        if (!_steps[i])
            Games::Common::ReportBadSceneValue(this, engine::Format("_steps[{0}] is missing", static_cast<int>(i)));
}

void RefrigeratorCleaningController::NextStep() {
    // With three scenes, index 2 stops here. The cast comes before the subtraction, so an empty
    // list compares 0 with -1 instead of a wrapped unsigned value.
    if (_currentStep >= static_cast<int>(_steps.size()) - 1) return;
    BaseStep* previous = _steps[static_cast<size_t>(_currentStep)].get();
    ++_currentStep;
    if (BaseStep* next = _steps[static_cast<size_t>(_currentStep)].get()) next->Show();
    if (previous) previous->Hide();
}

}  // namespace Games::RefrigeratorCleaning
