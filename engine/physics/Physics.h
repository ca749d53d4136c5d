#pragma once
// The small 3D set: box and sphere colliders on layers, and a true 3D sphere overlap. No simulation.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

// The base of the 3D colliders.
class Collider : public Component {
public:
    ~Collider() override;
    void OnEnable() override;   // joins the 3D queries
    void OnDisable() override;  // leaves them
    // Whether a world-space sphere touches this collider.
    virtual bool IntersectsSphere(const Vector3& center, float radius) const = 0;

private:
    bool _registered = false;
};

// A sphere around a local centre.
class SphereCollider : public Collider {
public:
    Vector3 center;       // local
    float radius = 0.5f;  // in local units
    bool IntersectsSphere(const Vector3& c, float r) const override;
};

// A box around a local centre.
class BoxCollider : public Collider {
public:
    Vector3 center;                 // local
    Vector3 size = Vector3::one();  // in local units
    bool IntersectsSphere(const Vector3& c, float r) const override;
};

// The 3D queries.
class Physics {
public:
    // Enabled 3D colliders on active objects within the sphere, in creation order.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                                int layerMask = Layers::kDefaultRaycastLayers);
};

}  // namespace engine
