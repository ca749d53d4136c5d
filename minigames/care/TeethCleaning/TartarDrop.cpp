/*
 * Takes a piece from loose to gone: Drop marks it, shows it and lets it fall, then OnHolded
 * switches its collider off and shrinks it.
 */
#include "minigames/care/TeethCleaning/TartarDrop.h"

#include "engine/tween/TransformTweens.h"

namespace Games::TeethCleaning {

void TartarDrop::Start() {
    _collider = GetComponent<engine::Collider2D>();
    _renderer = GetComponent<engine::SpriteRenderer>();
}

void TartarDrop::Drop() {
    _isDropped = true;
    if (engine::SpriteRenderer* r = _renderer.get()) r->SetEnabled(true);
    engine::DOLocalMove(transform(), _dropPos, _duration).SetEase(engine::EaseType::InQuad).SetTarget(this);
}

void TartarDrop::OnHolded() {
    if (engine::Collider2D* c = _collider.get()) c->SetEnabled(false);
    // The object stays active until the one-second shrink ends, so the suction tool can be seen
    // drawing it in.
    engine::DOScale(transform(), 0.0f, 1.0f).SetTarget(this).OnComplete([this] { gameObject()->SetActive(false); });
}

}  // namespace Games::TeethCleaning
