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
        Vector2 center;
        float radius;
    };
    std::vector<std::vector<Vector2>> polygons;
    std::vector<Circle> circles;
    void Clear() {
        polygons.clear();
        circles.clear();
    }
};

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger);
    Vector2 offset() const { return _offset; }
    void SetOffset(Vector2 offset);

    // The body this collider moves with (null for a static collider without one).
    Rigidbody2D* attachedRigidbody() const;
    // World-space box of the shape, flat in z (center z = the object's z, extents z = 0). Computed from
    // the transform, so it is readable while the collider is off too.
    Bounds bounds() const;
    // Whether the world point lies inside this collider (false while it is off).
    bool OverlapPoint(Vector2 point) const;

    void OnEnable() override;
    void OnDisable() override;

    virtual void GetLocalShapes(LocalShapes2D& out) const = 0;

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

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return _size; }
    void SetSize(Vector2 size);
    void GetLocalShapes(LocalShapes2D& out) const override;

private:
    Vector2 _size{1, 1};
};

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return _radius; }
    void SetRadius(float radius);
    void GetLocalShapes(LocalShapes2D& out) const override;

private:
    float _radius = 0.5f;
};

}  // namespace engine
