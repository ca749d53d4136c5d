#pragma once
// Counts a mini-game's steps on its own and reports a check against the wrong one.
#include "engine/core/Core.h"

class FailedStepChecker : public engine::Component {
public:
    // Set in the scene
    engine::SceneEvent<> _onStepFailed;

    int Step() const { return _currentStep; }

    void Start() override {
        Component::Start();
        _currentStep = 0;
    }
    void NextStep() { ++_currentStep; }
    void ResetStep() { _currentStep = 0; }
    // Reports a failure when `step` is not the current step.
    void CheckFStep(int step) {
        if (step != _currentStep) _onStepFailed.Invoke();
    }

private:
    int _currentStep = 0;
};
