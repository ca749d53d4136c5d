/*
 * Answers sphere overlaps by scanning a list of enabled colliders held in an engine system.
 * Colliders enter the list on enable and leave it on disable or destruction; a query filters by
 * layer, then lets each collider test its own shape.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

namespace {
// The enabled 3D colliders of the running engine.
class Physics3DSystem : public EngineSystem {
public:
    // Plain pointers that own nothing, so a collider must be erased before its memory goes.
    std::vector<Collider*> colliders;
};
Physics3DSystem* Find() {
    Engine* e = Engine::current();
    return e ? e->FindSystem<Physics3DSystem>() : nullptr;
}
float MaxAbs(const Vector3& s) {
    return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}
}  // namespace

Collider::~Collider() {
    if (_registered)
        if (auto* s = Find()) std::erase(s->colliders, this);
}

void Collider::OnEnable() {
    // The flag keeps a repeated call from listing the collider twice.
    if (_registered) return;
    _registered = true;
    Engine::Get().GetSystem<Physics3DSystem>().colliders.push_back(this);
}

void Collider::OnDisable() {
    if (!_registered) return;
    _registered = false;
    if (auto* s = Find()) std::erase(s->colliders, this);
}

bool SphereCollider::IntersectsSphere(const Vector3& c, float r) const {
    Transform* t = transform();
    Vector3 world = t->TransformPoint(center);
    // The largest axis scale applies all round: radius 0.5 at scale (1, 3, 2) reaches 1.5.
    float reach = radius * MaxAbs(t->lossyScale()) + r;
    return (world - c).sqrMagnitude() <= reach * reach;
}

bool BoxCollider::IntersectsSphere(const Vector3& c, float r) const {
    // In the box's frame (rotation only), with its scaled half size.
    Transform* t = transform();
    Vector3 s = t->lossyScale();
    // Absolute values, as a mirrored scale would give std::clamp a lower bound above its upper
    // one.
    Vector3 half{std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f,
                 std::fabs(size.z * s.z) * 0.5f};
    // Only rotation is undone, so distances stay in world units and compare directly with r.
    Vector3 local = Quaternion::Inverse(t->rotation()) * (c - t->TransformPoint(center));
    // A centre inside the box clamps to itself, giving distance 0.
    Vector3 closest{std::clamp(local.x, -half.x, half.x), std::clamp(local.y, -half.y, half.y),
                    std::clamp(local.z, -half.z, half.z)};
    return (local - closest).sqrMagnitude() <= r * r;
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask) {
    std::vector<Collider*> out;
    auto* s = Find();
    if (!s) return out;
    // The mask is shifted as unsigned, so its top bit is an ordinary layer bit; a negative radius
    // counts as zero.
    for (Collider* c : s->colliders)
        if (c->alive() && ((static_cast<unsigned>(layerMask) >> c->gameObject()->layer()) & 1u) &&
            c->IntersectsSphere(center, std::max(radius, 0.0f)))
            out.push_back(c);
    // List order changes when colliders are toggled; sorting by id keeps results steady.
    std::sort(out.begin(), out.end(),
              [](Collider* a, Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return out;
}

}  // namespace engine
