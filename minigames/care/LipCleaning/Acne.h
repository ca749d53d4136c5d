#pragma once
// The pimple above the lip: while the cleaner is held over it, its pus is drawn out bit by bit; once the
// pus is out, the pimple fades away and reports itself healed.
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"

namespace Games::LipCleaning {

class Acne : public engine::Component {
public:
    // Set in the scene
    engine::Ref<engine::Transform> _pus;
    engine::Vector3 _peeledPos;  // local, where the pus is drawn to
    float _peelSpeed = 3.0f;

    engine::Event<> onHealed;

    void Start() override;
    // Once a frame while the cleaner is over the pimple.
    void OnPeeled();

private:
    std::vector<engine::Ref<engine::SpriteRenderer>> _renderers;
    engine::Ref<engine::BoxCollider2D> _collider;
};

}  // namespace Games::LipCleaning
