#pragma once
// The curtain between two scenes: each time it is switched on it darkens the screen, lets the controller
// change the scenes, clears again, hands the input back and switches itself off.
#include "engine/core/Core.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

namespace Games::HamsterSeeking {

class HamsterSeekingController;

class Transition : public engine::Component {
public:
    // Set in the scene
    engine::Ref<HamsterSeekingController> _controller;
    engine::Ref<engine::Image> _curtain;
    float _fadeDuration = 0.4f;

    void OnEnable() override;

private:
    engine::Sequence _sequence;
};

}  // namespace Games::HamsterSeeking
