/*
 * Runs the blade animation as a coroutine from pick-up to release, around the base tool's own
 * handling of both.
 */
#include "minigames/care/ManCleaning/Scissors.h"

using namespace engine;

namespace Games::ManCleaning {

void Scissors::OnSelected() {
    CleaningTool::OnSelected();
    // Without this, a repeated selection would leave two loops running.
    StopCoroutine(_playCuttingAnimCo);
    _playCuttingAnimCo = StartCoroutine(IEPlayCuttingAnim());
}

void Scissors::OnDeselected() {
    StopCoroutine(_playCuttingAnimCo);
    CleaningTool::OnDeselected();
}

Routine Scissors::IEPlayCuttingAnim() {
    for (size_t look = 0;; look = 1 - look) {
        ShowSprite(look);
        co_await WaitForSeconds(0.2f);
    }
}

}  // namespace Games::ManCleaning
