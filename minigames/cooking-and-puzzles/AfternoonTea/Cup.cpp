/*
 * Marks the cup complete straight away, then raises onCompleted after the one-second rise, or at
 * once when there is no mask.
 */
#include "minigames/cooking-and-puzzles/AfternoonTea/Cup.h"

#include "engine/tween/TransformTweens.h"

namespace Games::AfternoonTea {

void Cup::OnFilled() {
    _isCompleted = true;
    engine::Transform* mask = _mask.get();
    if (!mask) {
        onCompleted.Invoke();
        return;
    }
    engine::DOScaleY(mask, 1.0f, 1.0f).SetTarget(this).OnComplete([this] { onCompleted.Invoke(); });
}

}  // namespace Games::AfternoonTea
