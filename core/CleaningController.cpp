#include "core/CleaningController.h"

#include "core/AudioController.h"
#include "core/GameController.h"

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
        ++s_currentStep;
        OnStepChanged(s_currentStep);
        return;
    }
    GameController::Instance()->GameWin();
}
