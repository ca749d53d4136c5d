/*
 * Locks a patty while it cooks and again once it is placed. Cooking() starts the fade, the sound
 * and the lock together; Update() then watches the sound and unlocks the patty when it stops, so
 * the sound and not the fade sets how long it is held. Finish() raises the event that Step1
 * counts.
 */
#include "minigames/cooking-and-puzzles/MakeHamburger/Meat.h"

#include "engine/tween/RenderTweens.h"

namespace Games::MakeHamburger {

void Meat::Start() {
    if (engine::SpriteRenderer* well = _wellMeatSR.get()) well->color.a = 0;
}

void Meat::Cooking() {
    if (engine::SpriteRenderer* well = _wellMeatSR.get()) engine::DOFade(well, 1, kCookSeconds).SetTarget(this);
    if (engine::AudioSource* sizzle = _audioSource.get()) sizzle->Play();
    if (Common::Item* item = _item.get()) item->EnableSelectable(false, false);
    _sizzling = true;
}

// The patty can be picked up again once the sizzle has stopped.
void Meat::Update() {
    if (!_sizzling || _finished) return;
    engine::AudioSource* sizzle = _audioSource.get();
    if (sizzle && sizzle->isPlaying()) return;
    _sizzling = false;
    if (Common::Item* item = _item.get()) item->EnableSelectable(true, false);
}

void Meat::Finish() {
    // A second call would make Step1 count the same patty twice.
    if (_finished) return;
    _finished = true;
    if (Common::Item* item = _item.get()) item->EnableSelectable(false, false);
    onFinishEvent.Invoke();
}

}  // namespace Games::MakeHamburger
