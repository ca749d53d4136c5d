/*
 * Switches the thing's body, when it has one, to kinematic on selection and back to dynamic on a
 * drop, each time after the base Item's own handling.
 */
#include "minigames/cooking-and-puzzles/KitchenSorting/KitchenItem.h"

namespace Games::KitchenSorting {

void KitchenItem::Awake() {
    Item::Awake();
    _rigidbody = GetComponent<engine::Rigidbody2D>();
}

void KitchenItem::OnSelected() {
    Item::OnSelected();
    if (auto* body = _rigidbody.get()) body->SetBodyType(engine::RigidbodyType2D::Kinematic);
}

void KitchenItem::OnDropped() {
    Item::OnDropped();
    if (auto* body = _rigidbody.get()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
}

}  // namespace Games::KitchenSorting
