#pragma once
// A piece of tartar on a tooth: invisible until the scaler knocks it loose, when it shows and falls; the
// suction tool then takes it, and it shrinks away.
#include "engine/core/Core.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"

namespace Games::TeethCleaning {

class TartarDrop : public engine::Component {
public:
    // Set in the scene
    engine::Vector3 _dropPos;  // local, where it falls to
    float _duration = 1.0f;    // seconds of the fall

    bool IsDropped() const { return _isDropped; }
    void SetDropped(bool dropped) { _isDropped = dropped; }

    void Start() override;
    void Drop();
    void OnHolded();

private:
    engine::Ref<engine::Collider2D> _collider;
    engine::Ref<engine::SpriteRenderer> _renderer;
    bool _isDropped = false;
};

}  // namespace Games::TeethCleaning
