/*
 * Chains the level's scenes: while enabled, the controller listens to each step, passing completed
 * and failed tasks to the base class and handling finished scenes itself. A finished scene shows
 * the next in _steps, and the last one wins the game.
 */
#include "minigames/cooking-and-puzzles/MoonCake/MoonCakeController.h"

#include "core/GameController.h"
#include "engine/tween/Tween.h"

namespace Games::MoonCake {

void AfterHalfSecond(engine::Component* owner, std::function<void()> fn) {
    // The target ties the delayed call to its owner, as callers capture their own this in fn.
    engine::DelayedCall(0.5f, std::move(fn), true).SetTarget(owner);
}

void MoonCakeController::OnEnable() {
    CleaningController::OnEnable();
    for (const auto& s : _steps) {
        Common::BaseStep* step = s.get();
        if (!step) continue;
        step->onCompleted.Add(static_cast<CleaningController*>(this),
                              &CleaningController::HandleStepCompleted);
        step->onFinished.Add(this, &MoonCakeController::HandleNextStep);
        step->onFailed.Add(static_cast<CleaningController*>(this), &CleaningController::HandleStepFailed);
    }
}

void MoonCakeController::OnDisable() {
    for (const auto& s : _steps) {
        Common::BaseStep* step = s.get();
        if (!step) continue;
        step->onCompleted.Remove(static_cast<CleaningController*>(this),
                                 &CleaningController::HandleStepCompleted);
        step->onFinished.Remove(this, &MoonCakeController::HandleNextStep);
        step->onFailed.Remove(static_cast<CleaningController*>(this), &CleaningController::HandleStepFailed);
    }
    CleaningController::OnDisable();
}

void MoonCakeController::HandleNextStep(int step) {
    // With five steps, index 3 shows step 4, and index 4 fails the test and wins. The cast keeps
    // the subtraction signed, so an empty list gives -1.
    if (step < static_cast<int>(_steps.size()) - 1) {
        if (Common::BaseStep* next = _steps[static_cast<size_t>(step) + 1].get()) next->Show();
        return;
    }
    GameController::Instance()->GameWin();
}

}  // namespace Games::MoonCake
