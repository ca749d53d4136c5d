#pragma once
// A leaf floating on the pond; the net gathers it at its holder, smaller, above the leaves caught before.
#include "engine/core/Core.h"

namespace Games::PondCleanup {

class Leaves : public engine::Component {
public:
    // Set in the scene
    float _holdedSize = 0.5f;

    void OnHolded(engine::Transform* target, int sortingOrder);
};

}  // namespace Games::PondCleanup
