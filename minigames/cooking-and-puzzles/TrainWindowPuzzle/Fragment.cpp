/*
 * Switches a window piece between physics and the player's hand: dynamic when broken off or
 * dropped, kinematic while carried or held in a slot.
 */
#include "minigames/cooking-and-puzzles/TrainWindowPuzzle/Fragment.h"

#include "engine/core/Random.h"

namespace Games::TrainWindowPuzzle {

void Fragment::Start() {
    Item::Start();
    _rigidbody = GetComponent<engine::Rigidbody2D>();
}

void Fragment::OnBroken() {
    engine::Rigidbody2D* body = _rigidbody.get();
    if (!body) return;
    // Made dynamic first, since a force does not move a kinematic body.
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    body->AddForce(engine::Random::insideUnitCircle() * _force);
}

void Fragment::OnSelected() {
    Item::OnSelected();
    if (engine::Rigidbody2D* body = _rigidbody.get()) {
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        // A kinematic body still moves by its own velocity, so the speed of the fall must be
        // cleared.
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
}

void Fragment::OnDeselected() {
    // The kit has already put it in a slot or let it drop.
    Item::OnDeselected();
    if (engine::Rigidbody2D* body = _rigidbody.get())
        body->SetBodyType(IsHolded() ? engine::RigidbodyType2D::Kinematic : engine::RigidbodyType2D::Dynamic);
}

}  // namespace Games::TrainWindowPuzzle
