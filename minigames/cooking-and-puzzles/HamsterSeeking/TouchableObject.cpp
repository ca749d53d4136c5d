/*
 * Plays a sound and a shake on a tap, while Play alone gives the silent shake StepController uses.
 */
#include "minigames/cooking-and-puzzles/HamsterSeeking/TouchableObject.h"

#include "core/AudioController.h"
#include "engine/tween/TransformTweens.h"

using namespace engine;

namespace Games::HamsterSeeking {

void TouchableObject::OnSelected(TouchController* select) {
    SelectableBehaviour::OnSelected(select);
    if (AudioController* audio = AudioController::Instance()) audio->PlaySound("SFX_touch_tree", 1);
    Play();
}

void TouchableObject::Play() {
    // Created on the first call only. Auto-kill is off, so the finished tween stays active and
    // later calls just rewind it.
    if (!_shakeTween.IsActive()) {
        _shakeTween = DOShakeRotation(transform(), 1.0f, {0, 0, 15}, 3, 90, true, ShakeRandomnessMode::Harmonic)
                          .SetAutoKill(false)
                          .SetTarget(this);
    }
    _shakeTween.Restart();
}

}  // namespace Games::HamsterSeeking
