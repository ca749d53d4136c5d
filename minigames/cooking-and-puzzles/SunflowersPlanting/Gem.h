#pragma once
// A gem a ripe sunflower drops: it falls to the ground beside the flower and, touched, flies into the sun.
#include <functional>

#include "engine/core/Core.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"

namespace Games::SunflowersPlanting {

class Gem : public engine::Component {
public:
    void Awake() override;
    // Falls from where it was spawned to the ground near `point` (in `point`'s own space).
    void OnDrop(engine::Transform* point);
    // Flies to `point`, goes back to the pool, then runs `callback`.
    void OnHold(engine::Transform* point, std::function<void()> callback);

private:
    engine::Ref<engine::Collider2D> _collider;
    engine::Sequence _sequence;
};

}  // namespace Games::SunflowersPlanting
