/*
 * Joins the two stages into one level. While enabled it listens to both: completed and failed
 * steps go to the base class's handlers, while a finished stage comes to HandleNextStep, which
 * either swaps the stages behind a fade or brings on the win.
 */
#include "minigames/care/FishTank/FishTankController.h"

#include "core/GameController.h"
#include "engine/ui/UITweens.h"
#include "engine/tween/RenderTweens.h"
#include "kit/SceneValue.h"

namespace Games::FishTank {

void FishTankController::OnEnable() {
    CleaningController::OnEnable();
    auto* self = static_cast<CleaningController*>(this);
    for (auto& step : _steps) {
        if (!step) continue;
        step->onCompleted.Add(self, &CleaningController::HandleStepCompleted);
        step->onFailed.Add(self, &CleaningController::HandleStepFailed);
        step->onFinished.Add(this, &FishTankController::HandleNextStep);
    }
}

// Mirrors OnEnable pair by pair, so enabling the level again does not leave a handler subscribed
// twice.
void FishTankController::OnDisable() {
    auto* self = static_cast<CleaningController*>(this);
    for (auto& step : _steps) {
        if (!step) continue;
        step->onCompleted.Remove(self, &CleaningController::HandleStepCompleted);
        step->onFailed.Remove(self, &CleaningController::HandleStepFailed);
        step->onFinished.Remove(this, &FishTankController::HandleNextStep);
    }
    CleaningController::OnDisable();
}

void FishTankController::Start() {
    CleaningController::Start();
    // A missing stage is only reported here; the loops and the swap check each entry themselves.
    if (_steps.size() < 2 || !_steps[0] || !_steps[1])
        Games::Common::ReportBadSceneValue(this, "_steps needs the cleaning and the refilling stage");
}

// Finishing stage 1 swaps the stages; any other number wins after a second.
void FishTankController::HandleNextStep(int step) {
    if (step != 1) {
        engine::DelayedCall(1.0f, [] { GameController::Instance()->GameWin(); }, true).SetTarget(this);
        return;
    }
    engine::Image* fade = _fadeImage.get();
    auto swap = [this] {
        if (_steps.size() > 0 && _steps[0]) _steps[0]->Hide();
        if (_steps.size() > 1 && _steps[1]) _steps[1]->Show();
    };
    if (!fade) {
        swap();
        return;
    }
    fade->gameObject()->SetActive(true);
    _fadeTween.Kill();
    // Two half-second loops take alpha from 0 to 1 and back. The step callback swaps the stages at
    // 0.5 s, under full cover, and runs again at 1 s, so swap must bear repeating.
    _fadeTween = engine::DOFade(fade, 1, 0.5f)
                     .SetEase(engine::EaseType::InOutQuad)
                     .SetLoops(2, engine::LoopType::Yoyo)
                     .OnStepComplete(swap)
                     .OnComplete([this] {
                         if (engine::Image* image = _fadeImage.get()) image->gameObject()->SetActive(false);
                     });
}

}  // namespace Games::FishTank
