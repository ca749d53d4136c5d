/*
 * Joins the two stages to the level while the controller is enabled. Completions and failures from
 * either stage go on to the cleaning steps, and a finished stage is told apart by its number. The
 * first shows the curtain, which swaps the stages itself; the second leads to the win.
 */
#include "minigames/care/HelpPoorGirl/HelpPoorGirlController.h"

#include "core/GameController.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace Games::HelpPoorGirl {

void HelpPoorGirlController::OnEnable() {
    CleaningController::OnEnable();
    for (auto& s : _steps)
        if (Common::BaseStep* step = s.get()) {
            step->onCompleted.Add(this, &HelpPoorGirlController::OnCompleted);
            step->onFailed.Add(this, &HelpPoorGirlController::OnFailed);
            step->onFinished.Add(this, &HelpPoorGirlController::HandleNextStep);
        }
}

void HelpPoorGirlController::OnDisable() {
    CleaningController::OnDisable();
    for (auto& s : _steps)
        if (Common::BaseStep* step = s.get()) {
            step->onCompleted.Remove(this, &HelpPoorGirlController::OnCompleted);
            step->onFailed.Remove(this, &HelpPoorGirlController::OnFailed);
            step->onFinished.Remove(this, &HelpPoorGirlController::HandleNextStep);
        }
}

void HelpPoorGirlController::HandleNextStep(int step) {
    if (step == 0) {
        // Queued on track 0, where the looping shiver plays, to bring it to an end.
        if (SkeletonAnimation* girl = _girlSkeleton.get()) girl->AddEmptyAnimation(0, 0, 0);
        if (GameObject* t = _transition.get()) t->SetActive(true);
    } else if (step == 1) {
        // A look at the warm room before the win.
        DelayedCall(
            0.5f,
            [this] {
                Camera* camera = Camera::main();
                // Without a camera there is nothing to move, so the win comes at once and the
                // level still ends. Otherwise it comes 0.5 s later, after the move.
                if (!camera) return GameController::Instance()->GameWin();
                DOMoveX(camera->transform(), -3.1f, 0.5f).OnComplete([] {
                    GameController::Instance()->GameWin();
                });
            },
            true)
            .SetTarget(this);
    }
}

}  // namespace Games::HelpPoorGirl
