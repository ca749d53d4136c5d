/*
 * Slides the bowl between two local positions set in the scene; on hiding, the sound plays at once
 * while the slide waits out the delay.
 */
#include "minigames/cooking-and-puzzles/PizzaMaking/Bowl.h"

#include "core/AudioController.h"
#include "engine/tween/TransformTweens.h"

namespace Games::PizzaMaking {

void Bowl::OnShow() {
    engine::DOLocalMove(transform(), _showPos, _showSpeed);
}

void Bowl::OnHide(float delay) {
    AudioController::Instance()->PlaySound(_hideSfx, 1.0f, 0.0f);
    engine::DOLocalMove(transform(), _hidePos, _hideSpeed).SetDelay(delay);
}

}  // namespace Games::PizzaMaking
