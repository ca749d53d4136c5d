#pragma once
// A flake of dry skin on the lips: once plucked it fades and falls, and says so when it is gone.
#include "engine/core/Core.h"
#include "engine/tween/Tween.h"

namespace Games::LipCleaning {

class DrySkin : public engine::Component {
public:
    engine::Event<> onDropped;

    bool IsDropped() const { return _isDropped; }
    // The first child carries the flake, the second the mark it leaves; both fade, the flake falls.
    void OnDropped();

private:
    engine::Sequence _sequence;
    bool _isDropped = false;
};

}  // namespace Games::LipCleaning
