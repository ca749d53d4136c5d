#pragma once
// The 2D simulation behind Physics2D: one Box2D world for the active scene and one for the persistent
// set, fixed steps at 50 Hz on game time, transform sync, and the engine's own tracking of trigger and
// collision pairs.
#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

class b2World;
class b2Shape;
struct b2Transform;

namespace engine {

struct PhysicsWorld2D {
    Scene* scene = nullptr;
    std::unique_ptr<b2World> world;
    PhysicsWorld2D();
    ~PhysicsWorld2D();
};

class Physics2DSystem : public EngineSystem {
public:
    Physics2DSystem();
    ~Physics2DSystem() override;

    static Physics2DSystem& Get() { return Engine::Get().GetSystem<Physics2DSystem>(); }
    // Null when no engine runs or the system was never made (destructors use this).
    static Physics2DSystem* Find();

    void OnPhase(FramePhase phase) override;
    void OnSceneUnloading(Scene& scene) override;

    void Sync();
    void Step(float dt);

    // Queries: `out` is cleared and filled in query order.
    void QueryPoint(Vector2 p, int mask, std::vector<Collider2D*>& out);
    void QueryCircle(Vector2 c, float r, int mask, std::vector<Collider2D*>& out);
    void QueryBox(Vector2 c, Vector2 size, float angleDeg, int mask, std::vector<Collider2D*>& out);
    void QueryRay(Vector2 origin, Vector2 dir, float distance, int mask, std::vector<RaycastHit2D>& out);
    bool ColliderContains(Collider2D* c, Vector2 p);

    // Sorts colliders into query order.
    void SortQueryOrder(std::vector<Collider2D*>& list);

    Vector2 gravity{0, -9.81f};
    void SetGravity(Vector2 g);

    // Called by the components.
    void Register(Collider2D* c);
    void Unregister(Collider2D* c);
    void ShapeChanged(Collider2D* c);
    void Register(Rigidbody2D* rb);
    void Unregister(Rigidbody2D* rb);
    b2Body* BodyOf(Rigidbody2D* rb);  // syncs first so a new body exists
    void ApplyBodySettings(Rigidbody2D* rb);
    void Forget(Collider2D* c);
    void Forget(Rigidbody2D* rb);

    const std::vector<Collider2D*>& colliders() const { return _colliders; }

private:
    struct Pair {
        Collider2D* a;  // lower instance id first
        Collider2D* b;
        int ida, idb;
        bool trigger;
        bool operator<(const Pair& o) const {
            if (ida != o.ida) return ida < o.ida;
            if (idb != o.idb) return idb < o.idb;
            return trigger < o.trigger;
        }
        bool operator==(const Pair& o) const { return ida == o.ida && idb == o.idb && trigger == o.trigger; }
    };
    enum class Phase { Enter, Stay, Exit };
    struct Callback {
        Phase phase;
        Pair pair;
        Ref<Collider2D> a, b;
        Collision2D ab, ba;  // as seen from a, from b
    };

    PhysicsWorld2D& WorldFor(GameObject* go);
    void DestroyWorld(PhysicsWorld2D& w, Scene& dying);
    void SyncBody(Rigidbody2D* rb);
    void SyncCollider(Collider2D* c);
    void BuildFixtures(Collider2D* c);
    void DropFixtures(Collider2D* c);
    void DropBody(Rigidbody2D* rb);
    void ApplyMass(Rigidbody2D* rb);
    void WriteBack();
    void TrackPairs();
    static Pair MakePair(Collider2D* x, Collider2D* y, bool trigger);
    void CollectTriggerPairs();
    void CollectContactPairs();
    void SortUniquePairs();
    static void SidesOf(const Pair& p, const Collision2D& fromA, Collision2D& ab, Collision2D& ba);
    void DiffPairs();
    void Deliver(std::vector<Callback>& calls);
    void DeliverOne(Phase phase, bool trigger, Collider2D* self, Collider2D* other, const Collision2D& col);
    void ExitPairsOf(Collider2D* c, bool deliver);
    void CollectCandidates(const float aabb[4]);
    void CollectOverlaps(const b2Shape& shape, const b2Transform& xf, const float box[4], int mask,
                         std::vector<Collider2D*>& out);
    bool TestShape(Collider2D* c, const b2Shape& shape, const b2Transform& xf);
    void FilterSort(int mask, std::vector<Collider2D*>& out);

    std::unique_ptr<PhysicsWorld2D> _active, _persistent;
    std::vector<Collider2D*> _colliders;
    std::vector<Rigidbody2D*> _bodies;
    bool _dirty = true;
    unsigned long long _syncedVersion = ~0ull;
    double _accumulator = 0;

    std::vector<Pair> _pairs, _nextPairs, _scratchPairs;
    // Collision details, parallel to the pairs.
    std::vector<Collision2D> _pairContacts, _nextContacts, _scratchContacts;
    std::vector<size_t> _order;
    std::vector<Callback> _calls;
    std::vector<b2Fixture*> _candidates;
    unsigned _stamp = 0;

    // Scratch owned by this world, so two engines in one process never share it.
    struct SortKey {
        Collider2D* c;
        float z;
        DrawOrder2D draw;
        int object, id;
    };
    std::vector<SortKey> _sortKeys;
    std::vector<Collider2D*> _rayInside, _rayTie;
    LocalShapes2D _shapeScratch;
    // The component lists of the deliveries under way, by nesting depth. A deque: growing it for a
    // nested delivery keeps the outer lists in place.
    std::deque<std::vector<Component*>> _deliveryTargets;
    size_t _deliveryDepth = 0;
    // For the single-result queries of Physics2D.
    friend class Physics2D;
    std::vector<Collider2D*> _firstScratch;
    std::vector<RaycastHit2D> _firstRayScratch;
};

}  // namespace engine
