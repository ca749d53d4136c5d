#include "minigames/cooking-and-puzzles/HarvestPuzzle/Sack.h"

#include "engine/tween/Tween.h"

namespace Games::HarvestPuzzle {

void Sack::Close() {
    // A short pause so the last crop is seen going in before the sack is tied.
    engine::DelayedCall(
        0.3f,
        [this] {
            if (engine::SpriteRenderer* r = Renderer(); r && !_sprites.empty()) r->sprite = _sprites[0];
            if (engine::GameObject* tag = _doneTag.get()) tag->SetActive(true);
        },
        true)
        .SetTarget(this);
}

}  // namespace Games::HarvestPuzzle
