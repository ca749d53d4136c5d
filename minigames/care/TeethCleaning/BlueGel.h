#pragma once
// A blob of blue gel on the teeth: the tweezers pick it off and it travels to the dish.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/physics/Physics.h"

namespace Games::TeethCleaning {

class BlueGel : public engine::Component {
public:
    // Set in the scene
    engine::Vector3 _hidePos;   // local
    float _hideSpeed = 6.0f;    // units per second
    std::shared_ptr<engine::AudioClip> _dropSfx;

    void Awake() override;
    void Drop();

private:
    engine::Ref<engine::Collider> _colider;
};

}  // namespace Games::TeethCleaning
