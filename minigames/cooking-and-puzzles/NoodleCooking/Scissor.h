#pragma once
// The scissors that cross the screen from left to right and cut a packet open on the way.
#include <functional>

#include "engine/core/Core.h"
#include "engine/tween/Tween.h"

namespace Games::NoodleCooking {

class Scissor : public engine::Component {
public:
    // Set in the scene
    float _duration = 1.0f;  // seconds of one crossing

    // One crossing at the height of `point`; `callback` runs once, on the first step of the move at which
    // the scissors are at or past the point. A new Cut restarts the crossing from the left edge.
    void Cut(engine::Vector3 point, std::function<void()> callback);

private:
    engine::Tween _moveTween;
    bool _isCutted = false;
};

}  // namespace Games::NoodleCooking
