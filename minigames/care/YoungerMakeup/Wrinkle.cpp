/*
 * Takes a wrinkle away once it is injected: its collider goes off at once, so the needle can't
 * find it again during the fade.
 */
#include "minigames/care/YoungerMakeup/Wrinkle.h"

#include "engine/tween/RenderTweens.h"

namespace Games::YoungerMakeup {

void Wrinkle::Awake() {
    _renderer = GetComponent<engine::SpriteRenderer>();
    _collider = GetComponent<engine::Collider2D>();
}

void Wrinkle::OnFilled(float duration) {
    if (engine::Collider2D* c = _collider.get()) c->SetEnabled(false);
    if (engine::SpriteRenderer* r = _renderer.get()) engine::DOFade(r, 0, duration);
}

}  // namespace Games::YoungerMakeup
