#pragma once
// A prop of the scenery: tapped, it plays its animation and its sound.
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/input/FingerSelectable.h"
#include "engine/tween/TweenAnimation.h"

namespace Games::HamsterSeeking {

class Tool : public engine::SelectableBehaviour {
public:
    void Awake() override;
    void OnSelected(engine::TouchController* select) override;

private:
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Ref<engine::TweenAnimation> _animation;
};

}  // namespace Games::HamsterSeeking
