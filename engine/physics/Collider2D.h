#pragma once
// 2D colliders. A collider hangs on the nearest Rigidbody2D up its hierarchy; with none it is static.
// Shapes follow the object's transform: moves by code, tweens or drags are seen by the next step or query.
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;
class Physics2DSystem;
struct PhysicsWorld2D;

// Convex pieces and circles in the collider object's local space (offset applied).
struct LocalShapes2D {
    struct Circle {
        Vector2 center;  // in the object's local space
        float radius;    // in local units
    };
    std::vector<std::vector<Vector2>> polygons;  // the convex pieces
    std::vector<Circle> circles;                 // the circle pieces
    // Empties both lists.
    void Clear() {
        polygons.clear();
        circles.clear();
    }
};

// The base of the 2D colliders: trigger flag, offset, body, bounds.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return _isTrigger; }  // overlaps report, nothing collides
    void SetIsTrigger(bool trigger);  // switches it; the shape is rebuilt before the next step or query
    Vector2 offset() const { return _offset; }  // the shape's offset in local space
    void SetOffset(Vector2 offset);             // moves the shape

    // The body this collider moves with (null for a static collider without one).
    Rigidbody2D* attachedRigidbody() const;
    // World-space box of the shape, flat in z (center z = the object's z, extents z = 0). Computed from
    // the transform, so it is readable while the collider is off too.
    Bounds bounds() const;
    // Whether the world point lies inside this collider (false while it is off).
    bool OverlapPoint(Vector2 point) const;

    void OnEnable() override;   // joins the simulation
    void OnDisable() override;  // leaves it, delivering its exits

    virtual void GetLocalShapes(LocalShapes2D& out) const = 0;  // its shape in local space

protected:
    // Call when the shape's geometry changed.
    void ShapeChanged();

private:
    friend class Physics2DSystem;
    bool _isTrigger = false;
    Vector2 _offset;

    // Bookkeeping of the physics system.
    bool _registered = false;
    bool _shapeDirty = true;
    PhysicsWorld2D* _world = nullptr;
    b2Body* _body = nullptr;  // the body the fixtures hang on
    bool _ownBody = false;    // a static body of its own
    Rigidbody2D* _rigidbody = nullptr;
    std::vector<b2Fixture*> _fixtures;
    std::vector<std::pair<const Transform*, unsigned>> _chain;  // transform versions up to the root
    float _relative[6] = {};  // collider local -> body space at the last build
    unsigned _queryStamp = 0;
};

// A box centred on the offset.
class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return _size; }  // width and height in local units
    void SetSize(Vector2 size);             // resizes it
    void GetLocalShapes(LocalShapes2D& out) const override;

private:
    Vector2 _size{1, 1};
};

// A circle centred on the offset.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return _radius; }  // in local units
    void SetRadius(float radius);             // resizes it
    void GetLocalShapes(LocalShapes2D& out) const override;

private:
    float _radius = 0.5f;
};

}  // namespace engine
