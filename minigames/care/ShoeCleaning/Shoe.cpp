/*
 * Runs the mended shoe's two fades and switches colliders at their ends. FadeIn opens the seam to
 * the dryer's probe, and OnDried closes it and makes the shoe itself touchable. Both share one
 * sequence, so starting either stops the other.
 */
#include "minigames/care/ShoeCleaning/Shoe.h"

#include "engine/tween/RenderTweens.h"

namespace Games::ShoeCleaning {

namespace {
constexpr float kFadeTime = 0.5f;
}  // namespace

void Shoe::Start() {
    Item::Start();
    if (engine::SpriteRenderer* glue = _glueRenerer.get())
        _glueCollider = glue->GetComponent<engine::Collider2D>();
}

void Shoe::FadeIn() {
    _fadeSequence.Kill();
    _fadeSequence = engine::DOTween::Sequence().SetTarget(this);
    if (engine::SpriteRenderer* own = Renderer()) _fadeSequence.Join(engine::DOFade(own, 1.0f, kFadeTime));
    if (engine::SpriteRenderer* glue = _glueRenerer.get())
        _fadeSequence.Join(engine::DOFade(glue, 1.0f, kFadeTime));
    // The seam can be hit only after the fade has finished.
    _fadeSequence.OnComplete([this] {
        if (engine::Collider2D* c = _glueCollider.get()) c->SetEnabled(true);
    });
}

void Shoe::OnDried(float duration, std::function<void()> callback) {
    if (engine::Collider2D* c = _glueCollider.get()) c->SetEnabled(false);
    _fadeSequence.Kill();
    _fadeSequence = engine::DOTween::Sequence().SetTarget(this);
    // Without a seam the same time still passes, so the callback keeps its timing.
    if (engine::SpriteRenderer* glue = _glueRenerer.get())
        _fadeSequence.Join(engine::DOFade(glue, 0.0f, duration));
    else
        _fadeSequence.AppendInterval(duration);
    _fadeSequence.OnComplete([this, callback = std::move(callback)] {
        // Uses the collider held in _collider if there is one, else looks it up, and enables it
        // before the callback runs.
        if (engine::Collider2D* own = _collider.get() ? _collider.get() : GetComponent<engine::Collider2D>())
            own->SetEnabled(true);
        if (callback) callback();
    });
}

}  // namespace Games::ShoeCleaning
