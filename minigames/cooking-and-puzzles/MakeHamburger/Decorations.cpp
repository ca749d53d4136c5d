/*
 * Plays two looks each time their objects are switched on: one glides from a start point to where
 * it stood, the other hides a sprite and shows it with a sound part way through an animation.
 */
#include "minigames/cooking-and-puzzles/MakeHamburger/Decorations.h"

#include "core/AudioController.h"
#include "engine/tween/TransformTweens.h"

namespace Games::MakeHamburger {

void AnimDrop::OnEnable() {
    engine::Transform* start = _start.get();
    if (!start || _speed <= 0) return;
    engine::Transform* t = transform();
    engine::Vector3 rest = t->position();
    engine::Vector3 from = start->position();
    t->SetPosition(from);
    // Time follows distance: 6 units at a speed of 12 take half a second.
    float seconds = (from - rest).magnitude() / _speed;
    engine::DOMove(t, rest, seconds).SetEase(_ease).SetTarget(this);
}

int AnimMayonnaise::ActionHash() {
    static const int hash = engine::Animator::StringToHash(kActionState);
    return hash;
}

void AnimMayonnaise::OnEnable() {
    engine::Animator* animator = _animator.get();
    if (engine::SpriteRenderer* r = _spriteRenderer.get()) r->SetEnabled(false);
    if (!animator) return;
    animator->SetSpeed(0.5f);
    animator->Play(ActionHash(), 0, 0);
    float length = animator->GetCurrentAnimatorStateInfo(0).length;
    // At half speed a one-second state runs for 2 seconds, and three fifths of that is 1.2
    // seconds.
    engine::DelayedCall(
        2 * length * 3 / 5,
        [this] {
            if (AudioController* audio = AudioController::Instance()) audio->PlaySound(_spraySfx, 1.0f);
            if (engine::SpriteRenderer* r = _spriteRenderer.get()) r->SetEnabled(true);
        },
        true)
        .SetTarget(this);
}

}  // namespace Games::MakeHamburger
