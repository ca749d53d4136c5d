#pragma once
// A level made of numbered steps: each completed step moves on to the next, and the completion of the
// last one wins the level.
#include "core/LevelController.h"

class CleaningController : public LevelController {
public:
    // Raised with the new step number, also with 1 when a cleaning level starts.
    static inline engine::Event<int> OnStepChanged;
    // The current step, 1-based; changed only by the controller.
    static int CurrentStep() { return s_currentStep; }

    // Set in the scene
    int _maxStep = 10;
    engine::Ref<engine::GameObject> _stepCompleteFx;
    engine::Ref<engine::GameObject> _stepFailedFx;

    void Start() override;
    // Overrides call the base.
    void OnDestroy() override;

    // Plays the failure feedback; the step stays.
    virtual void HandleStepFailed();
    // Moves on a step, or wins the level when the last step is done.
    virtual void HandleStepCompleted();
    // For a level whose code fixes how many steps it has: a scene count that differs would win the level
    // early or never, so it is logged, naming the level, and replaced by `steps`. Call before Start.
    void UseStepCount(const char* level, int steps);

private:
    static void Restart(engine::GameObject* fx);

    // Class-wide, so a new level always begins at 1.
    static inline int s_currentStep = 1;
};
