#pragma once
// A wrinkle on the old face: the syringe fills it, and it fades away.
#include "engine/core/Core.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"

namespace Games::YoungerMakeup {

class Wrinkle : public engine::Component {
public:
    void Awake() override;
    // Takes no more injections and fades out over `duration` seconds.
    void OnFilled(float duration);

private:
    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<engine::Collider2D> _collider;
};

}  // namespace Games::YoungerMakeup
