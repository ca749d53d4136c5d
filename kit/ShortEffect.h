#pragma once
// A feedback mark (a tick, a cross, a burst) that switches itself off a set time after it is switched on,
// so a level only ever shows it: an effect still showing is left to finish.
#include "engine/core/Core.h"

namespace Games::Common {

class ShortEffect : public engine::Component {
public:
    // Set in the scene
    float _duration = 0.6f;  // seconds of game time

    void OnEnable() override;
};

}  // namespace Games::Common
