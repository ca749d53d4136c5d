/*
 * Takes a piece out of its box on pick-up and, once dropped, flings it along the line of its drag.
 * The position stored at pick-up gives the direction, and the piece is switched off when the
 * flight ends.
 */
#include "kit/ThrowableItem.h"

#include "engine/tween/TransformTweens.h"
#include "kit/ItemBox.h"

namespace Games::Common {

using engine::Vector3;

void ThrowableItem::LeaveBox() {
    if (currentBox) {
        currentBox->RemoveItem(this);
        currentBox = nullptr;
    }
}

void ThrowableItem::OnSelected(engine::TouchController* select) {
    LeaveBox();
    _startPos = transform()->position();
    Item::OnSelected(select);
}

void ThrowableItem::OnDropped() {
    LeaveBox();
    PlayKitSound(_throwSfx);
    engine::Transform* t = transform();
    Vector3 moved = t->position() - _startPos;
    // A drag of (3, 4, 0) gives (0.6, 0.8, 0) and a local target of (9, 12, 0). With no movement
    // the target is the piece's own position.
    Vector3 direction = moved.magnitude() > 0.00001f ? moved.normalized() : Vector3::zero();
    // The throw runs through the item's own transform, so its tilt and size bend the flight.
    Vector3 target = t->TransformPoint({15 * direction.x, 15 * direction.y, 0});
    engine::DOMove(t, target, 0.5f).SetEase(engine::EaseType::OutSine).OnComplete([this] {
        _isHolded = false;
        gameObject()->SetActive(false);
        onSelected.Invoke(false);
    });
}

}  // namespace Games::Common
