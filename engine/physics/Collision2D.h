#pragma once
// What a collision callback is told: from the receiving side, `otherCollider` is its own collider and
// `collider` the one it touched.
#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;  // from the other collider towards this one
};

struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    Vector2 relativeVelocity;  // the other body's velocity minus this one's
    int contactCount = 0;
    ContactPoint2D contacts[2];

    GameObject* gameObject() const;
    Transform* transform() const;
    ContactPoint2D GetContact(int index) const { return contacts[index]; }
};

}  // namespace engine
