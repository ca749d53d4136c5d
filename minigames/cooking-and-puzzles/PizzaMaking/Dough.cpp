/*
 * Turns rolling progress into the dough's look, collider and size. The sprite and collider path
 * change only when the rounded tenth differs from the current look, while the scale follows every
 * call.
 */
#include "minigames/cooking-and-puzzles/PizzaMaking/Dough.h"

#include "engine/physics/PolygonCollider2D.h"

namespace Games::PizzaMaking {

void Dough::Start() {
    Component::Start();
    _renderer = GetComponent<engine::SpriteRenderer>();
}

void Dough::UpdateVisual(float progress) {
    // Halves go to the even neighbour, so 0.5 stays on look 0 and 1.5 goes to look 2.
    int index = engine::Mathf::RoundToInt(progress * 10.0f);
    if (index >= 0 && index < static_cast<int>(_sprites.size()) && index != _current) {
        const std::shared_ptr<engine::Sprite>& sprite = _sprites[static_cast<size_t>(index)];
        if (_renderer) _renderer->sprite = sprite;
        _current = index;
        if (auto* collider = GetComponent<engine::PolygonCollider2D>())
            collider->SetPathFromSprite(sprite.get());
    }
    // Progress 0 gives scale 0.5, 0.4 gives 0.7 and 1 gives 1.
    float scale = 0.5f + 0.5f * progress;
    transform()->SetLocalScale({scale, scale, scale});
}

}  // namespace Games::PizzaMaking
