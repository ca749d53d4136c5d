/*
 * Hands a caught leaf to its holder and, over half a second, tweens it onto the holder's centre
 * and down to its held size.
 */
#include "minigames/care/PondCleanup/Leaves.h"

#include "engine/render/Renderer.h"
#include "engine/tween/TransformTweens.h"

namespace Games::PondCleanup {

void Leaves::OnHolded(engine::Transform* target, int sortingOrder) {
    if (auto* r = GetComponent<engine::SpriteRenderer>()) r->sortingOrder = sortingOrder;
    // Parent first, since the zero below is local to the holder.
    transform()->SetParent(target, true);
    engine::DOLocalMove(transform(), engine::Vector3::zero(), 0.5f).SetTarget(this);
    engine::DOScale(transform(), _holdedSize, 0.5f).SetTarget(this);
}

}  // namespace Games::PondCleanup
