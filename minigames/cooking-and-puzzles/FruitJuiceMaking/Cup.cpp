/*
 * Fills the cup when a jar pours into it. OnPour shows the juice and stretches it to full height
 * over the given time; when that ends, the cup returns to its normal sorting layer, counts as full
 * and opens its item box.
 */
#include "minigames/cooking-and-puzzles/FruitJuiceMaking/Cup.h"

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"

namespace Games::FruitJuiceMaking {

void Cup::Start() {
    _itemBox = GetComponent<Games::Common::ItemBox>();
}

void Cup::OnPour(float duration) {
    // While it fills the cup draws over the jar's stream.
    for (engine::SpriteRenderer* r : GetComponentsInChildren<engine::SpriteRenderer>(true))
        r->SetSortingLayerName("DeselectedItem");
    engine::Transform* mask = _mask.get();
    if (!mask) return;
    mask->gameObject()->SetActive(true);
    engine::DOScaleY(mask, 1.0f, duration).SetTarget(this).OnComplete([this] {
        for (engine::SpriteRenderer* r : GetComponentsInChildren<engine::SpriteRenderer>(true))
            r->SetSortingLayerName("Default");
        _isFull = true;
        if (Games::Common::ItemBox* box = _itemBox.get()) box->SetEnabled(true);
    });
}

}  // namespace Games::FruitJuiceMaking
