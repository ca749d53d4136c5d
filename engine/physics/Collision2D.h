#pragma once
// What a collision callback is told: from the receiving side, `otherCollider` is its own collider and
// `collider` the one it touched.
#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

// One point where two colliders touch.
struct ContactPoint2D {
    Vector2 point;   // in world space
    Vector2 normal;  // from the other collider towards this one
};

// One collision as one side sees it.
struct Collision2D {
    Collider2D* collider = nullptr;         // the collider touched
    Collider2D* otherCollider = nullptr;    // the receiver's own collider
    Rigidbody2D* rigidbody = nullptr;       // the touched collider's body, or null
    Rigidbody2D* otherRigidbody = nullptr;  // the receiver's body, or null
    Vector2 relativeVelocity;               // the other body's velocity minus this one's
    int contactCount = 0;                   // how many of `contacts` are set (0-2)
    ContactPoint2D contacts[2];             // the contact points

    GameObject* gameObject() const;  // the touched collider's object
    Transform* transform() const;    // the touched collider's transform
    ContactPoint2D GetContact(int index) const { return contacts[index]; }  // contacts[index]
};

}  // namespace engine
