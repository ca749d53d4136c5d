/*
 * Counts a level through its steps: a completed step shows its effect and moves on, a failed one
 * only gives feedback, and completing step _maxStep hands the win to the GameController. The count
 * is shared by the class, so it goes back to 1 both on start and on destroy.
 */
#include "core/CleaningController.h"

#include "core/AudioController.h"
#include "core/GameController.h"
#include "engine/core/Format.h"

void CleaningController::Start() {
    LevelController::Start();
    s_currentStep = 1;
    OnStepChanged(s_currentStep);
}

void CleaningController::OnDestroy() {
    LevelController::OnDestroy();
    s_currentStep = 1;
}

void CleaningController::Restart(engine::GameObject* fx) {
    if (!fx) return;
    // Off first, so an effect still showing plays again from its start.
    if (fx->activeSelf()) fx->SetActive(false);
    fx->SetActive(true);
}

void CleaningController::HandleStepFailed() {
    AudioController::Instance()->PlayHaptic(HapticType::Heavy);
    Restart(_stepFailedFx.get());
}

void CleaningController::HandleStepCompleted() {
    Restart(_stepCompleteFx.get());
    if (s_currentStep < _maxStep) {
        // Raised before the event, so a listener reading CurrentStep sees the new number. With
        // _maxStep 10, completing step 9 announces 10 and completing step 10 wins.
        ++s_currentStep;
        OnStepChanged(s_currentStep);
        return;
    }
    GameController::Instance()->GameWin();
}

void CleaningController::UseStepCount(const char* level, int steps) {
    if (_maxStep == steps) return;
    engine::Debug::LogError(
        engine::Format("{0}: _maxStep {1} does not match the level's {2} steps; using {2}", level, _maxStep,
                       steps),
        this);
    _maxStep = steps;
}
