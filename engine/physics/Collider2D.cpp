/*
 * Links 2D colliders to the physics system. Enabling registers a collider, and geometry setters
 * mark its shape dirty and notify the system if registered. Subclasses supply local shapes, which
 * bounds turns into a world box without needing the system.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics2DSystem.h"

namespace engine {

Collider2D::~Collider2D() {
    // The collider may outlive the system, so a missing one is accepted here.
    if (auto* s = Physics2DSystem::Find()) s->Forget(this);
}

void Collider2D::OnEnable() {
    Physics2DSystem::Get().Register(this);
}

void Collider2D::OnDisable() {
    if (auto* s = Physics2DSystem::Find()) s->Unregister(this);
}

void Collider2D::ShapeChanged() {
    // Marked even while unregistered, so a change made while off is not lost.
    _shapeDirty = true;
    if (_registered)
        if (auto* s = Physics2DSystem::Find()) s->ShapeChanged(this);
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == _isTrigger) return;
    _isTrigger = trigger;
    ShapeChanged();
}

void Collider2D::SetOffset(Vector2 offset) {
    _offset = offset;
    ShapeChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (_registered) {
        // Brings the system up to date first, as `_rigidbody` is its cached answer; an
        // unregistered collider searches its parents instead.
        Physics2DSystem::Get().Sync();
        return _rigidbody;
    }
    return gameObject() ? gameObject()->GetComponentInParent<Rigidbody2D>() : nullptr;
}

Bounds Collider2D::bounds() const {
    Transform* t = transform();
    Matrix4x4 m = t->localToWorldMatrix();
    Vector3 pos = t->position();
    LocalShapes2D shapes;
    GetLocalShapes(shapes);
    // Starts inside out, so the first point sets both corners.
    float inf = std::numeric_limits<float>::infinity();
    Vector2 mn{inf, inf}, mx{-inf, -inf};
    auto add = [&](Vector2 p) {
        mn = Vector2::Min(mn, p);
        mx = Vector2::Max(mx, p);
    };
    for (auto& poly : shapes.polygons)
        for (Vector2 p : poly) {
            Vector3 w = m.MultiplyPoint({p.x, p.y, 0});
            add({w.x, w.y});
        }
    Vector3 s = t->lossyScale();
    // Circles stay round under uneven scale by taking the larger axis: scale (2, 1) and radius 0.5
    // give 1 both ways.
    float scale = std::max(std::fabs(s.x), std::fabs(s.y));
    for (auto& c : shapes.circles) {
        Vector3 w = m.MultiplyPoint({c.center.x, c.center.y, 0});
        float r = c.radius * scale;
        add({w.x - r, w.y - r});
        add({w.x + r, w.y + r});
    }
    Bounds b;
    // Still inside out means no shapes: the result is an empty box at the object's position.
    if (mn.x > mx.x) {
        b.center = pos;
        return b;
    }
    b.SetMinMax({mn.x, mn.y, pos.z}, {mx.x, mx.y, pos.z});
    return b;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    if (!_registered) return false;
    return Physics2DSystem::Get().ColliderContains(const_cast<Collider2D*>(this), point);
}

void BoxCollider2D::SetSize(Vector2 size) {
    _size = size;
    ShapeChanged();
}

void BoxCollider2D::GetLocalShapes(LocalShapes2D& out) const {
    Vector2 h = _size * 0.5f, o = offset();
    // Corners run counter-clockwise from bottom-left when both sizes are positive.
    out.polygons.push_back(
        {{o.x - h.x, o.y - h.y}, {o.x + h.x, o.y - h.y}, {o.x + h.x, o.y + h.y}, {o.x - h.x, o.y + h.y}});
}

void CircleCollider2D::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CircleCollider2D::GetLocalShapes(LocalShapes2D& out) const {
    out.circles.push_back({offset(), _radius});
}

}  // namespace engine
