#pragma once
// 2D physics queries and settings.
//
// Every query syncs moved transforms and switched colliders first, and sees only enabled colliders on
// active objects that are not being destroyed; triggers are included. Results come in one order:
//   1. ascending world z of the collider's object,
//   2. drawn on top first (sorting layer, then order, as the renderer reports them),
//   3. creation order.
// A single-result query returns the first of that list. Rays sort by distance first, then that order.
//
// Fixed steps run at 50 Hz on game time (none while it is frozen). Before each step and each query the
// transforms moved by code, tweens or drags are synced in; after each step dynamic bodies write their
// pose back. Contacts are reported after the step to every component (enabled or not) of the collider's
// object, and of its body's object when that is another one:
//   - triggers: every enabled trigger against every other enabled collider, whatever the bodies (none
//     needed); enter, stay every step (also while asleep), exit;
//   - collisions: touching solid colliders, at least one of them on a dynamic body.
// Switching a collider or its object off, or destroying it, delivers its exits at once. Handlers may
// change bodies and colliders freely: they run outside the Box2D step.
// The active scene and the persistent set each have a world of their own: nothing touches across them.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
struct Sprite;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    float fraction = 0;
    Rigidbody2D* rigidbody = nullptr;
    Transform* transform() const;
    explicit operator bool() const { return collider != nullptr; }
};

// The draw order of an object: higher draws on top. `sortingLayer` is the layer's place in the
// renderer's sorting-layer list.
struct DrawOrder2D {
    int sortingLayer = 0;
    int order = 0;
    bool operator==(const DrawOrder2D&) const = default;
};

class Physics2D {
public:
    static constexpr int kAllLayers = ~0;
    static constexpr float kUnlimited = 1e5f;  // an "unlimited" ray length
    static constexpr float kFixedTimeStep = 0.02f;

    static Collider2D* OverlapPoint(Vector2 point, int layerMask = Layers::kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point,
                                                    int layerMask = Layers::kDefaultRaycastLayers);
    // A radius <= 0 is a point test.
    static Collider2D* OverlapCircle(Vector2 center, float radius,
                                     int layerMask = Layers::kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                     int layerMask = Layers::kDefaultRaycastLayers);
    // The centre is used as given; the angle is in degrees about z. A box without area is a point test.
    static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle,
                                  int layerMask = Layers::kDefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                  int layerMask = Layers::kDefaultRaycastLayers);
    // A zero direction or a zero distance is a point test at the origin (distance 0, normal zero). A
    // collider containing the origin is hit at distance 0.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kUnlimited,
                                int layerMask = Layers::kDefaultRaycastLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                                float distance = kUnlimited,
                                                int layerMask = Layers::kDefaultRaycastLayers);

    // Allocation-free forms for hot paths: `out` is cleared and filled.
    static void OverlapPointAll(Vector2 point, int layerMask, std::vector<Collider2D*>& out);
    static void OverlapCircleAll(Vector2 center, float radius, int layerMask, std::vector<Collider2D*>& out);

    static Vector2 gravity();
    static void SetGravity(Vector2 g);

    // Runs one fixed step now (tests and tools); the frame runs them on its own.
    static void Simulate(float step = kFixedTimeStep);
    // Syncs moved transforms into the simulation (every query and step does this itself).
    static void SyncTransforms();

    // Hooks the renderer sets. The draw order defaults to {0, 0} for every object (z then creation
    // decide); the sprite lookup (for polygon fitting) defaults to none.
    using DrawOrderProvider = std::function<DrawOrder2D(const GameObject*)>;
    using SpriteProvider = std::function<const Sprite*(const GameObject*)>;
    static void SetDrawOrderProvider(DrawOrderProvider provider);
    static DrawOrder2D DrawOrderOf(const GameObject* object);
    static void SetSpriteProvider(SpriteProvider provider);
    static const Sprite* SpriteOf(const GameObject* object);
};

}  // namespace engine
