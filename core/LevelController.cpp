#include "core/LevelController.h"

#include <string>

#include "core/AudioController.h"

void LevelController::Start() {
    Singleton::Start();
    // The tune is a matter of taste, not play: drawn from the effects stream so levels replay alike.
    int tune = engine::Random::Effects().Range(1, 3);
    AudioController::Instance()->PlayMusic("SFX_BG_Music_" + std::to_string(tune));
}

void LevelController::CompleteLevel() {
    if (engine::GameObject* vfx = _completeVfx.get()) vfx->SetActive(true);
}
