/*
 * Splits the pet's reactions in two: Happy and Angry only change what track 0 of the skeleton
 * plays, and Update carries the resulting sprite to the renderer each frame. Start finds both
 * components on the pet's own object; while either is missing, Update does nothing.
 */
#include "minigames/care/PetFeeding/Pet.h"

#include "core/AudioController.h"

namespace Games::PetFeeding {

void Pet::Start() {
    _skeleton = GetComponent<engine::SkeletonAnimation>();
    _renderer = GetComponent<engine::SpriteRenderer>();
}

void Pet::Update() {
    engine::SkeletonAnimation* s = _skeleton.get();
    engine::SpriteRenderer* r = _renderer.get();
    if (!s || !r) return;
    std::shared_ptr<engine::Sprite> look = s->currentSprite();
    if (look && look != r->sprite) r->sprite = std::move(look);
}

void Pet::Happy() {
    AudioController::Instance()->PlaySound(_correctSfx, 1.0f);
    if (engine::SkeletonAnimation* s = _skeleton.get()) s->SetAnimation(0, happy, true);
}

void Pet::Angry() {
    AudioController::Instance()->PlaySound(_wrongSfx, 1.0f);
    AudioController::Instance()->PlayHaptic(HapticType::Heavy);
    if (engine::SkeletonAnimation* s = _skeleton.get()) {
        s->SetAnimation(0, angry, false);
        // Queued behind the angry animation on the same track, so it takes over when that ends.
        s->AddAnimation(0, idle, true, 0.0f);
    }
}

}  // namespace Games::PetFeeding
