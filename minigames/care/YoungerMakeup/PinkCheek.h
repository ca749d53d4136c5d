#pragma once
// The glow of a cheek: it comes up when the blush brush first touches the cheek.
#include "engine/core/Core.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"

namespace Games::YoungerMakeup {

class PinkCheek : public engine::Component {
public:
    void Start() override;
    // Wired in the scene to the brush's strokes on the cheek.
    void OnBrushed();

private:
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<engine::BoxCollider2D> _collider;
};

}  // namespace Games::YoungerMakeup
