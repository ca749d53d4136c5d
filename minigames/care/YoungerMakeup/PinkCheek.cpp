/*
 * Brings up a cheek's glow on the first brush stroke, switching the collider off so that later
 * strokes can't start the fade again.
 */
#include "minigames/care/YoungerMakeup/PinkCheek.h"

#include "engine/tween/RenderTweens.h"

namespace Games::YoungerMakeup {

void PinkCheek::Start() {
    _renderer = GetComponent<engine::SpriteRenderer>();
    _collider = GetComponent<engine::BoxCollider2D>();
}

void PinkCheek::OnBrushed() {
    if (engine::BoxCollider2D* c = _collider.get()) c->SetEnabled(false);
    if (engine::SpriteRenderer* r = _renderer.get()) engine::DOFade(r, 1, 1.0f);
}

}  // namespace Games::YoungerMakeup
