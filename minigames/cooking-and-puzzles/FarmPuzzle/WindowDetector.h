#pragma once
// The barn window: while a carried animal (tagged "Player") passes over its trigger, the window pane's
// collider is off, and it comes back on once the animal has left.
#include "engine/core/Core.h"
#include "engine/physics/Collider2D.h"

namespace Games::FarmPuzzle {

class WindowDetector : public engine::Component {
public:
    // Set in the scene
    engine::Ref<engine::BoxCollider2D> _windowCollider;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
};

}  // namespace Games::FarmPuzzle
