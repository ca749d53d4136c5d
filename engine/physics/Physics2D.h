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

// What a ray hit; reads as false when it hit nothing.
struct RaycastHit2D {
    Collider2D* collider = nullptr;                                 // null: no hit
    Vector2 point;                                                  // where, in world space
    Vector2 normal;                                                 // the surface normal there
    float distance = 0;                                             // from the origin, in world units
    float fraction = 0;                                             // distance / the ray's length
    Rigidbody2D* rigidbody = nullptr;                               // the collider's body, or null
    Transform* transform() const;                                   // the collider's transform
    explicit operator bool() const { return collider != nullptr; }  // whether it hit anything
};

// The draw order of an object: higher draws on top. `sortingLayer` is the layer's place in the
// renderer's sorting-layer list.
struct DrawOrder2D {
    int sortingLayer = 0;  // the sorting layer's place
    int order = 0;         // the order within the layer
    bool operator==(const DrawOrder2D&) const = default;
};

// The 2D queries, the gravity and the fixed step.
class Physics2D {
public:
    static constexpr int kAllLayers = ~0;           // a mask of every layer
    static constexpr float kUnlimited = 1e5f;       // an "unlimited" ray length
    static constexpr float kFixedTimeStep = 0.02f;  // seconds of one fixed step (50 Hz)

    // The first collider containing a world point, or null.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = Layers::kDefaultRaycastLayers);
    // Every collider containing it, in query order.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point,
                                                    int layerMask = Layers::kDefaultRaycastLayers);
    // A radius <= 0 is a point test.
    // The first collider overlapping the circle, or null.
    static Collider2D* OverlapCircle(Vector2 center, float radius,
                                     int layerMask = Layers::kDefaultRaycastLayers);
    // Every collider overlapping it, in query order.
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                     int layerMask = Layers::kDefaultRaycastLayers);
    // The centre is used as given; the angle is in degrees about z. A box without area is a point test.
    // The first collider overlapping the box, or null.
    static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle,
                                  int layerMask = Layers::kDefaultRaycastLayers);
    // Every collider overlapping it, in query order.
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                  int layerMask = Layers::kDefaultRaycastLayers);
    // A zero direction or a zero distance is a point test at the origin (distance 0, normal zero). A
    // collider containing the origin is hit at distance 0.
    // The nearest hit along the ray, or an empty hit.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kUnlimited,
                                int layerMask = Layers::kDefaultRaycastLayers);
    // Every collider along the ray, nearest first (one hit each).
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                                float distance = kUnlimited,
                                                int layerMask = Layers::kDefaultRaycastLayers);

    // Allocation-free forms for hot paths: `out` is cleared and filled.
    static void OverlapPointAll(Vector2 point, int layerMask, std::vector<Collider2D*>& out);
    // The same, for circles.
    static void OverlapCircleAll(Vector2 center, float radius, int layerMask, std::vector<Collider2D*>& out);

    static Vector2 gravity();           // the gravity of both worlds
    static void SetGravity(Vector2 g);  // sets it

    // Runs one fixed step now (tests and tools); the frame runs them on its own.
    static void Simulate(float step = kFixedTimeStep);
    // Syncs moved transforms into the simulation (every query and step does this itself).
    static void SyncTransforms();

    // Hooks the renderer sets. The draw order defaults to {0, 0} for every object (z then creation
    // decide); the sprite lookup (for polygon fitting) defaults to none.
    using DrawOrderProvider = std::function<DrawOrder2D(const GameObject*)>;
    // The sprite drawn for an object, or null.
    using SpriteProvider = std::function<const Sprite*(const GameObject*)>;
    static void SetDrawOrderProvider(DrawOrderProvider provider);  // installs the draw-order hook
    static DrawOrder2D DrawOrderOf(const GameObject* object);      // an object's draw order by that hook
    static void SetSpriteProvider(SpriteProvider provider);        // installs the sprite hook
    // An object's sprite by that hook, or null.
    static const Sprite* SpriteOf(const GameObject* object);
};

}  // namespace engine
