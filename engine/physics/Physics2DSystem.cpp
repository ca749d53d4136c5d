/*
 * Mirrors registered colliders and rigidbodies into Box2D worlds, steps them, and turns the
 * results into transform changes, callbacks and query answers. Registration and shape edits only
 * mark things dirty; Sync later builds or moves the Box2D objects, bodies first, then fixtures,
 * then mass. A step runs Sync, the Box2D solver, WriteBack, TrackPairs and Deliver in that order,
 * with handlers last because they may change anything. Queries also sync first, gather candidates
 * by bounding box, test the exact shapes and sort the result. Transform version chains tell moves
 * made by code from those the simulation wrote itself.
 */
#include "engine/physics/Physics2DSystem.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/core/EngineInternal.h"
#include "engine/physics/Collision2D.h"

namespace engine {

namespace {

// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The longer of the two transformed unit axes, used for circles, which cannot become ellipses.
    float MaxScale() const { return std::max(std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)); }
};

// Takes the x and y parts of the matrix's first two columns and of its translation column; z plays
// no part in the simulation.
Affine2 FromMatrix(const Matrix4x4& m) {
    return {m.at(0, 0), m.at(1, 0), m.at(0, 1), m.at(1, 1), m.at(0, 3), m.at(1, 3)};
}

// inverse(body pose) * world: the collider's local space expressed in body space.
Affine2 RelativeTo(const b2Transform& xf, const Affine2& w) {
    float cs = xf.q.c, sn = xf.q.s;
    // Multiplies by the transposed rotation, which is its inverse. For a body at (2, 0) turned 90
    // degrees (cs 0, sn 1) and a collider at (2, 3), the offset (0, 3) becomes (3, 0) in body
    // space.
    auto rot = [&](float x, float y) { return Vector2{cs * x + sn * y, -sn * x + cs * y}; };
    Vector2 c0 = rot(w.a, w.b), c1 = rot(w.c, w.d), t = rot(w.tx - xf.p.x, w.ty - xf.p.y);
    return {c0.x, c0.y, c1.x, c1.y, t.x, t.y};
}

// The tolerance grows with the value: about 1e-5 near zero and about 1e-3 at 100. It absorbs
// rounding in the matrix products, which would otherwise rebuild fixtures after plain moves.
bool NearlySame(const float* cached, const Affine2& r) {
    const float v[6] = {r.a, r.b, r.c, r.d, r.tx, r.ty};
    for (int i = 0; i < 6; ++i)
        if (std::fabs(v[i] - cached[i]) > 1e-5f * (1.0f + std::fabs(v[i]))) return false;
    return true;
}

void Store(float* cached, const Affine2& r) {
    cached[0] = r.a, cached[1] = r.b, cached[2] = r.c, cached[3] = r.d, cached[4] = r.tx, cached[5] = r.ty;
}

float ZAngle(const Transform* t) {
    return t->rotation().eulerAngles().z * Mathf::Deg2Rad;
}

using Chain = std::vector<std::pair<const Transform*, unsigned>>;

// Walks from the transform to its root and compares each pointer and version with the stored ones,
// so a move of an ancestor or a reparenting shows up as well. An empty chain counts as changed,
// which is why clearing it elsewhere forces a fresh look.
bool ChainChanged(const Transform* t, const Chain& chain) {
    size_t i = 0;
    for (; t; t = t->parent(), ++i)
        if (i >= chain.size() || chain[i].first != t || chain[i].second != t->version()) return true;
    // Entries left over mean the hierarchy above has become shorter.
    return i != chain.size();
}

void StoreChain(const Transform* t, Chain& chain) {
    chain.clear();
    for (; t; t = t->parent()) chain.emplace_back(t, t->version());
}

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
    }
    return b2_staticBody;
}

// BuildFixtures stores the collider in the fixture's user data; the fixtures of these worlds are
// made there, so the cast holds.
Collider2D* ColliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

// Box2D asserts on degenerate polygons: keep only pieces it accepts (same weld tolerance, real area).
bool AcceptablePolygon(const b2Vec2* v, int n) {
    if (n < 3 || n > b2_maxPolygonVertices) return false;
    b2Vec2 kept[b2_maxPolygonVertices];
    int count = 0;
    // Points closer than half the linear slop are merged, the limit Box2D itself applies when it
    // builds a polygon. Without this, a piece could pass here and still collapse below three
    // vertices there.
    const float weld = 0.25f * b2_linearSlop * b2_linearSlop;
    for (int i = 0; i < n; ++i) {
        bool unique = true;
        for (int j = 0; j < count; ++j)
            if (b2DistanceSquared(v[i], kept[j]) < weld) unique = false;
        if (unique) kept[count++] = v[i];
    }
    if (count < 3) return false;
    float area = 0;
    // The shoelace sum is twice the signed area, so a unit square gives 2 or -2 and passes as 1
    // either way round.
    for (int i = 0; i < count; ++i) area += b2Cross(kept[i], kept[(i + 1) % count]);
    return std::fabs(area) * 0.5f > 1e-5f;
}

// Query-time copies without Box2D's polygon skin, so overlaps are exact.
struct ExactShape {
    b2PolygonShape polygon;
    b2CircleShape circle;
    // The returned pointer may refer to the copy held in this object, so it is good only until the
    // next call on the same ExactShape. Testing two polygons against each other needs two of
    // these.
    const b2Shape* Of(const b2Shape* s) {
        if (s->GetType() == b2Shape::e_polygon) {
            polygon = *static_cast<const b2PolygonShape*>(s);
            polygon.m_radius = 0;
            return &polygon;
        }
        return s;
    }
};

class CollectAABB : public b2QueryCallback {
public:
    explicit CollectAABB(std::vector<b2Fixture*>& out) : _out(out) {}
    bool ReportFixture(b2Fixture* f) override {
        _out.push_back(f);
        // Returning true lets Box2D go on to the next fixture; false would end the search.
        return true;
    }

private:
    std::vector<b2Fixture*>& _out;
};

// The mask is shifted as unsigned so that the top bit is an ordinary layer bit. With mask 8
// (binary 1000), only layer 3 yields 1.
bool InMask(const Collider2D* c, int mask) {
    return (static_cast<unsigned>(mask) >> c->gameObject()->layer()) & 1u;
}

}  // namespace

// Defined where Box2D's header is included, because destroying an owned b2World needs the complete
// type.
PhysicsWorld2D::PhysicsWorld2D() = default;
PhysicsWorld2D::~PhysicsWorld2D() = default;

Physics2DSystem::Physics2DSystem() = default;
// Every scene is unloaded before the systems go, so no collider or body is left registered.
Physics2DSystem::~Physics2DSystem() = default;

Physics2DSystem* Physics2DSystem::Find() {
    Engine* e = Engine::current();
    return e ? e->FindSystem<Physics2DSystem>() : nullptr;
}

void Physics2DSystem::SetGravity(Vector2 g) {
    // Kept as well as passed on, since a world that WorldFor creates later starts with this value.
    gravity = g;
    for (auto* w : {_active.get(), _persistent.get()})
        if (w) w->world->SetGravity({g.x, g.y});
}

// Picks the persistent world for objects of the persistent scene and the active one for all
// others, creating it on first use. The scene recorded in the slot is what OnSceneUnloading later
// matches to decide which world dies.
PhysicsWorld2D& Physics2DSystem::WorldFor(GameObject* go) {
    Engine& e = Engine::Get();
    Scene* scene = EngineInternal::SceneOf(e, go);
    std::unique_ptr<PhysicsWorld2D>& slot = scene == e.persistentScene() ? _persistent : _active;
    if (!slot) {
        slot = std::make_unique<PhysicsWorld2D>();
        slot->scene = scene == e.persistentScene() ? scene : e.activeScene();
        slot->world = std::make_unique<b2World>(b2Vec2(gravity.x, gravity.y));
        slot->world->SetAllowSleeping(true);
    }
    return *slot;
}

// ---------------------------------------------------------------------------------------------------------
// Registration

void Physics2DSystem::Register(Collider2D* c) {
    // Registering twice would put the collider in the list twice, so a repeat is ignored. No Box2D
    // object is made here; the dirty flags leave that to the next Sync.
    if (c->_registered) return;
    c->_registered = true;
    c->_shapeDirty = true;
    c->_chain.clear();
    _colliders.push_back(c);
    _dirty = true;
}

void Physics2DSystem::Unregister(Collider2D* c) {
    if (!c->_registered) return;
    c->_registered = false;
    std::erase(_colliders, c);
    DropFixtures(c);
    _dirty = true;
    // Runs last because it calls handlers: by now the collider is out of the list and has no
    // fixtures, so a handler that queries or steps does not meet it.
    ExitPairsOf(c, true);
}

// The silent counterpart of Unregister: the pairs are removed but no handler is called.
void Physics2DSystem::Forget(Collider2D* c) {
    if (!c->_registered) return;
    c->_registered = false;
    std::erase(_colliders, c);
    DropFixtures(c);
    ExitPairsOf(c, false);
}

void Physics2DSystem::ShapeChanged(Collider2D* c) {
    c->_shapeDirty = true;
    _dirty = true;
}

void Physics2DSystem::Register(Rigidbody2D* rb) {
    if (rb->_registered) return;
    rb->_registered = true;
    rb->_chain.clear();
    _bodies.push_back(rb);
    // Colliders below it now hang on it.
    for (Collider2D* c : _colliders) c->_chain.clear();
    _dirty = true;
}

void Physics2DSystem::Unregister(Rigidbody2D* rb) {
    if (!rb->_registered) return;
    // Cleared before the chains are reset, because SyncCollider looks only for registered bodies.
    // Colliders that hung on this one then find a body further up, or get a static body of their
    // own.
    rb->_registered = false;
    std::erase(_bodies, rb);
    DropBody(rb);
    for (Collider2D* c : _colliders) c->_chain.clear();
    _dirty = true;
}

void Physics2DSystem::Forget(Rigidbody2D* rb) {
    if (!rb->_registered) return;
    rb->_registered = false;
    std::erase(_bodies, rb);
    DropBody(rb);
}

// Detaches a collider from Box2D and from its rigidbody, leaving it marked for a rebuild. A body
// made just for this collider is destroyed whole and takes its fixtures along; on a rigidbody's
// shared body only this collider's fixtures go, since the others belong to its siblings.
void Physics2DSystem::DropFixtures(Collider2D* c) {
    if (c->_body) {
        if (c->_ownBody) {
            c->_body->GetWorld()->DestroyBody(c->_body);
        } else {
            for (b2Fixture* f : c->_fixtures) c->_body->DestroyFixture(f);
        }
    }
    if (c->_rigidbody) {
        std::erase(c->_rigidbody->_attached, c);
        // The body's mass centre and inertia come from its fixtures, so they have to be worked out
        // again without these.
        c->_rigidbody->_massDirty = true;
    }
    c->_fixtures.clear();
    c->_body = nullptr;
    c->_ownBody = false;
    c->_rigidbody = nullptr;
    c->_world = nullptr;
    c->_shapeDirty = true;
}

void Physics2DSystem::DropBody(Rigidbody2D* rb) {
    if (rb->_body) {
        // Saved so that SyncBody can start a replacement body with the same motion. Box2D works in
        // radians, the component in degrees.
        rb->_velocity = {rb->_body->GetLinearVelocity().x, rb->_body->GetLinearVelocity().y};
        rb->_angularVelocity = rb->_body->GetAngularVelocity() * Mathf::Rad2Deg;
    }
    // The fixtures go with the body.
    for (Collider2D* c : rb->_attached) {
        // Only the pointers are cleared: calling DestroyFixture as well would be redundant, as
        // DestroyBody below frees the fixtures.
        c->_fixtures.clear();
        c->_body = nullptr;
        c->_rigidbody = nullptr;
        c->_world = nullptr;
        c->_shapeDirty = true;
        c->_chain.clear();
    }
    rb->_attached.clear();
    if (rb->_body) rb->_body->GetWorld()->DestroyBody(rb->_body);
    rb->_body = nullptr;
    rb->_world = nullptr;
    _dirty = true;
}

// Cuts the links between components and the world of the unloading scene, then destroys that world
// as a whole. Both lists are walked through copies, because entries are erased from the originals
// on the way.
void Physics2DSystem::OnSceneUnloading(Scene& scene) {
    Engine& e = Engine::Get();
    PhysicsWorld2D* dying = nullptr;
    if (_active && _active->scene == &scene) dying = _active.get();
    if (_persistent && _persistent->scene == &scene) dying = _persistent.get();
    // The scene's own colliders go silently; anything else in that world moved to the persistent set and
    // is rebuilt in its new world at the next sync.
    std::vector<Collider2D*> colliders = _colliders;
    for (Collider2D* c : colliders) {
        bool inScene = EngineInternal::SceneOf(e, c->gameObject()) == &scene;
        bool inWorld = dying && c->_world == dying;
        if (!inScene && !inWorld) continue;
        // The pointers are dropped without destroy calls; what lives in the dying world is freed
        // when its slot is reset below.
        c->_fixtures.clear();
        c->_body = nullptr;
        c->_ownBody = false;
        c->_world = nullptr;
        c->_shapeDirty = true;
        c->_chain.clear();
        if (c->_rigidbody) std::erase(c->_rigidbody->_attached, c);
        c->_rigidbody = nullptr;
        if (inScene) {
            c->_registered = false;
            std::erase(_colliders, c);
            ExitPairsOf(c, false);
        }
    }
    std::vector<Rigidbody2D*> bodies = _bodies;
    for (Rigidbody2D* rb : bodies) {
        bool inScene = EngineInternal::SceneOf(e, rb->gameObject()) == &scene;
        bool inWorld = dying && rb->_world == dying;
        if (!inScene && !inWorld) continue;
        rb->_body = nullptr;
        rb->_world = nullptr;
        rb->_chain.clear();
        // Colliders handled above have already removed themselves, so this covers those still
        // attached, which would otherwise keep pointing at this body.
        for (Collider2D* c : rb->_attached) c->_rigidbody = nullptr;
        rb->_attached.clear();
        if (inScene) {
            rb->_registered = false;
            std::erase(_bodies, rb);
        }
    }
    // If no world matched, dying is null and can equal only a slot that is empty already, so the
    // reset does nothing.
    if (dying == _active.get()) _active.reset();
    if (dying == _persistent.get()) _persistent.reset();
    // Time saved up under the old scene must not turn into steps of the next one.
    _accumulator = 0;
    _dirty = true;
}

// ---------------------------------------------------------------------------------------------------------
// Sync

void Physics2DSystem::Sync() {
    // Cheap way out for the many queries of a frame: with nothing marked dirty and no transform
    // version changed since the last sync, the worlds are current.
    if (!_dirty && _syncedVersion == Transform::globalVersion()) return;
    // Bodies come first because colliders attach to them and measure their shapes against the
    // body's pose. Mass comes last because building fixtures marks it dirty again, and so it is
    // applied once per body however many colliders changed.
    for (size_t i = 0; i < _bodies.size(); ++i) SyncBody(_bodies[i]);
    for (size_t i = 0; i < _colliders.size(); ++i) SyncCollider(_colliders[i]);
    for (Rigidbody2D* rb : _bodies)
        if (rb->_massDirty) ApplyMass(rb);
    _dirty = false;
    _syncedVersion = Transform::globalVersion();
}

void Physics2DSystem::SyncBody(Rigidbody2D* rb) {
    Transform* t = rb->transform();
    if (!rb->_body) {
        PhysicsWorld2D& w = WorldFor(rb->gameObject());
        Vector3 p = t->position();
        b2BodyDef bd;
        bd.type = ToB2(rb->_type);
        bd.position.Set(p.x, p.y);
        bd.angle = ZAngle(t);
        bd.gravityScale = rb->_gravityScale;
        bd.linearDamping = rb->_drag;
        bd.angularDamping = rb->_angularDrag;
        // Static bodies do not move, so a stored velocity is not passed on for them.
        if (rb->_type != RigidbodyType2D::Static) {
            bd.linearVelocity.Set(rb->_velocity.x, rb->_velocity.y);
            bd.angularVelocity = rb->_angularVelocity * Mathf::Deg2Rad;
        }
        bd.userData.pointer = reinterpret_cast<uintptr_t>(rb);
        rb->_body = w.world->CreateBody(&bd);
        rb->_world = &w;
        // The new body has no fixtures yet; its mass is settled at the end of Sync, once the
        // colliders are attached.
        rb->_massDirty = true;
        StoreChain(t, rb->_chain);
        return;
    }
    if (!ChainChanged(t, rb->_chain)) return;
    // Moved by code: teleport.
    Vector3 p = t->position();
    float angle = ZAngle(t);
    const b2Transform& xf = rb->_body->GetTransform();
    // A chain also changes when only z or the scale was edited. Comparing poses keeps such edits
    // from teleporting and waking the body.
    if (xf.p.x != p.x || xf.p.y != p.y || std::fabs(rb->_body->GetAngle() - angle) > 1e-6f) {
        rb->_body->SetTransform({p.x, p.y}, angle);
        // SetTransform does not wake a sleeping body, which would then hang at its new place
        // without falling.
        if (rb->_type != RigidbodyType2D::Static) rb->_body->SetAwake(true);
    }
    StoreChain(t, rb->_chain);
}

void Physics2DSystem::SyncCollider(Collider2D* c) {
    Transform* t = c->transform();
    bool moved = ChainChanged(t, c->_chain);
    if (moved) {
        // The hierarchy may have changed: find the body it hangs on now.
        Rigidbody2D* rb = nullptr;
        // The nearest registered body wins, starting at the collider's own object and going up
        // through its parents.
        for (Transform* x = t; x && !rb; x = x->parent())
            for (auto& comp : x->gameObject()->components())
                if (auto* r = ComponentCast<Rigidbody2D>(comp.get()); r && r->_registered) {
                    rb = r;
                    break;
                }
        // Three cases call for a new home: another rigidbody is responsible now, the same one has
        // a new b2Body, or there is none any more while the collider still sits on a shared body.
        // DropFixtures nulls _rigidbody and marks the shape dirty, so the assignment has to follow
        // it, and the build below then runs.
        if (rb != c->_rigidbody || (rb && c->_body != rb->_body) || (!rb && c->_body && !c->_ownBody)) {
            DropFixtures(c);
            c->_rigidbody = rb;
        }
    }
    if (!moved && !c->_shapeDirty && c->_body) return;
    if (c->_shapeDirty || !c->_body) {
        BuildFixtures(c);
        StoreChain(t, c->_chain);
        return;
    }
    Affine2 world = FromMatrix(t->localToWorldMatrix());
    // A collider without a rigidbody carries its static body along with its transform, so moving
    // or turning it leaves the fixtures as they are.
    if (c->_ownBody) {
        float angle = ZAngle(t);
        const b2Transform& xf = c->_body->GetTransform();
        if (xf.p.x != world.tx || xf.p.y != world.ty || std::fabs(c->_body->GetAngle() - angle) > 1e-6f)
            c->_body->SetTransform({world.tx, world.ty}, angle);
    }
    // Moving a static collider from x 0 to x 5 moves its body too, so the relative map is
    // unchanged and the fixtures stay. Doubling its scale turns a from 1 into 2, and the shapes
    // must be built again, as Box2D bodies have no scale.
    if (!NearlySame(c->_relative, RelativeTo(c->_body->GetTransform(), world))) BuildFixtures(c);
    StoreChain(t, c->_chain);
}

// Replaces the collider's fixtures, first making sure of the body to hold them: the rigidbody's if
// there is one, otherwise a static body of its own. The shapes are baked into body space through
// the relative map, which is cached so that SyncCollider can tell when they are outdated.
void Physics2DSystem::BuildFixtures(Collider2D* c) {
    Rigidbody2D* rb = c->_rigidbody;
    if (c->_body)
        for (b2Fixture* f : c->_fixtures) c->_body->DestroyFixture(f);
    c->_fixtures.clear();
    Transform* t = c->transform();
    Affine2 world = FromMatrix(t->localToWorldMatrix());
    if (rb) {
        // SyncBody creates the b2Body when it is missing, so the pointer read below is set even if
        // this body has not been synced before.
        if (!rb->_body) SyncBody(rb);
        // The collider had stood alone until now; its private static body would otherwise stay in
        // the world.
        if (c->_ownBody && c->_body) c->_body->GetWorld()->DestroyBody(c->_body);
        c->_ownBody = false;
        c->_body = rb->_body;
        c->_world = rb->_world;
        // A rebuild on the same body finds the collider listed already; a second entry would
        // outlive the single removal's purpose and repeat work in WriteBack.
        if (std::find(rb->_attached.begin(), rb->_attached.end(), c) == rb->_attached.end())
            rb->_attached.push_back(c);
        rb->_massDirty = true;
    } else {
        if (!c->_ownBody || !c->_body) {
            PhysicsWorld2D& w = WorldFor(c->gameObject());
            b2BodyDef bd;
            bd.type = b2_staticBody;
            bd.position.Set(world.tx, world.ty);
            bd.angle = ZAngle(t);
            c->_body = w.world->CreateBody(&bd);
            c->_world = &w;
            c->_ownBody = true;
        } else {
            c->_body->SetTransform({world.tx, world.ty}, ZAngle(t));
        }
    }
    Affine2 rel = RelativeTo(c->_body->GetTransform(), world);
    Store(c->_relative, rel);

    LocalShapes2D& shapes = _shapeScratch;  // building never re-enters
    shapes.Clear();
    c->GetLocalShapes(shapes);
    b2FixtureDef fd;
    // With equal density each shape weighs in by its area. That sets the mass centre and the ratio
    // of inertia to mass, while ApplyMass replaces the total.
    fd.density = 1;
    fd.friction = 0.4f;
    fd.restitution = 0;
    // A sensor reports overlaps but pushes nothing; CollectContactPairs skips sensors, and
    // triggers get their own test.
    fd.isSensor = c->_isTrigger;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(c);
    for (const auto& piece : shapes.polygons) {
        b2Vec2 v[b2_maxPolygonVertices];
        // Vertices beyond Box2D's limit are cut off, which also keeps the writes within v.
        int n = std::min<int>(static_cast<int>(piece.size()), b2_maxPolygonVertices);
        for (int i = 0; i < n; ++i) {
            Vector2 p = rel.Apply(piece[i]);
            v[i].Set(p.x, p.y);
        }
        if (!AcceptablePolygon(v, n)) continue;
        b2PolygonShape shape;
        shape.Set(v, n);
        fd.shape = &shape;
        // CreateFixture clones the shape and copies the definition, so the local shape may go out
        // of scope and fd can be reused for the next piece.
        c->_fixtures.push_back(c->_body->CreateFixture(&fd));
    }
    for (const auto& circle : shapes.circles) {
        // Under a scale of (2, 1), a circle of radius 0.5 gets radius 1, following the larger
        // axis.
        float r = circle.radius * rel.MaxScale();
        // Written as a negated comparison so that a NaN radius is skipped along with zero and tiny
        // ones.
        if (!(r > 1e-6f)) continue;
        b2CircleShape shape;
        Vector2 p = rel.Apply(circle.center);
        shape.m_p.Set(p.x, p.y);
        shape.m_radius = r;
        fd.shape = &shape;
        c->_fixtures.push_back(c->_body->CreateFixture(&fd));
    }
    // Cleared even if no piece was accepted; otherwise a collider with degenerate shapes would be
    // rebuilt at each sync.
    c->_shapeDirty = false;
}

void Physics2DSystem::ApplyMass(Rigidbody2D* rb) {
    rb->_massDirty = false;
    // Box2D gives mass only to dynamic bodies. A later switch to dynamic marks the mass dirty
    // again in ApplyBodySettings.
    if (!rb->_body || rb->_type != RigidbodyType2D::Dynamic) return;
    // The body's mass is the component's, whatever the shapes' area; the inertia scales with it.
    rb->_body->ResetMassData();
    // ResetMassData has just restored the values derived from the fixtures, so the factor does not
    // build on an earlier scaling. With a shape mass of 4, an inertia of 6 and a component mass of
    // 2, k is 0.5 and the inertia becomes 3.
    b2MassData md;
    rb->_body->GetMassData(&md);
    if (md.mass > 0 && rb->_mass > 0) {
        float k = rb->_mass / md.mass;
        md.mass = rb->_mass;
        md.I *= k;
        rb->_body->SetMassData(&md);
    }
}

void Physics2DSystem::ApplyBodySettings(Rigidbody2D* rb) {
    b2Body* b = rb->_body;
    // Without a b2Body there is nothing to update yet: SyncBody reads the same fields when it
    // creates one.
    if (!b) return;
    // SetType recomputes the mass from the fixtures and drops the body's contacts, so it is called
    // only on a real change and the component's mass is put back afterwards.
    if (b->GetType() != ToB2(rb->_type)) {
        b->SetType(ToB2(rb->_type));
        rb->_massDirty = true;
    }
    // Stops motion left over from an earlier dynamic state, which a kinematic body would otherwise
    // keep without any damping.
    if (rb->_type == RigidbodyType2D::Kinematic) {
        b->SetLinearVelocity({0, 0});
        b->SetAngularVelocity(0);
    }
    b->SetGravityScale(rb->_gravityScale);
    b->SetLinearDamping(rb->_drag);
    b->SetAngularDamping(rb->_angularDrag);
    if (rb->_massDirty) ApplyMass(rb);
}

// Syncs before answering, so a body registered a moment ago already has its b2Body. The pointer
// must not be kept, as DropBody and a scene unload invalidate it.
b2Body* Physics2DSystem::BodyOf(Rigidbody2D* rb) {
    if (!rb->_registered) return nullptr;
    Sync();
    return rb->_body;
}

// ---------------------------------------------------------------------------------------------------------
// Stepping

void Physics2DSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Physics) return;
    float dt = Engine::Get().deltaTime();
    if (dt <= 0) return;  // a frozen clock runs no steps, so no callbacks either
    _accumulator += dt;
    // Runs as many whole steps as the saved time covers: 0.05 s gives two and leaves 0.01 s for
    // later frames. The small tolerance lets a step run when summed frame times fall just short of
    // 0.02 through rounding.
    while (_accumulator >= Physics2D::kFixedTimeStep - 1e-7) {
        // Taken off before the step, since a handler that unloads a scene during it sets the
        // accumulator to 0; subtracting afterwards would make that negative.
        _accumulator -= Physics2D::kFixedTimeStep;
        Step(Physics2D::kFixedTimeStep);
    }
}

void Physics2DSystem::Step(float dt) {
    Sync();
    // The last two arguments are Box2D's velocity and position iterations.
    for (auto* w : {_active.get(), _persistent.get()})
        if (w) w->world->Step(dt, 8, 3);
    // Transforms are written before pairs are delivered, so handlers see the poses that belong to
    // this step's contacts.
    WriteBack();
    TrackPairs();
    Deliver(_calls);
}

// Copies the poses of awake, non-static bodies to their transforms, leaving z and the x and y
// angles alone. Values that already match are not written.
void Physics2DSystem::WriteBack() {
    for (Rigidbody2D* rb : _bodies) {
        b2Body* b = rb->_body;
        if (!b || rb->_type == RigidbodyType2D::Static || !b->IsAwake()) continue;
        Transform* t = rb->transform();
        Vector3 p = t->position();
        b2Vec2 bp = b->GetPosition();
        if (p.x != bp.x || p.y != bp.y) t->SetPosition({bp.x, bp.y, p.z});
        float angle = b->GetAngle();
        float current = ZAngle(t);
        // Box2D's angle grows without limit while the transform's wraps round, so the difference
        // is reduced to at most half a turn: 370 degrees against 10 counts as equal.
        float diff = std::remainder(angle - current, 2.0f * Mathf::PI);
        if (std::fabs(diff) > 1e-6f) {
            Vector3 e = t->eulerAngles();
            t->SetEulerAngles({e.x, e.y, angle * Mathf::Rad2Deg});
        }
        // The body is where the transform now says: no teleport at the next sync.
        StoreChain(t, rb->_chain);
        // Attached colliders moved along with the body, so their place relative to it is
        // unchanged. Recording their chains spares the next Sync the body search and the shape
        // comparison.
        for (Collider2D* c : rb->_attached) StoreChain(c->transform(), c->_chain);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Trigger and collision pairs

// This step's pairs, compared with the last step's, become enter, stay and exit callbacks in _calls.
void Physics2DSystem::TrackPairs() {
    // The two lists run in parallel: the entry at an index in _nextContacts belongs to the pair at
    // the same index, so both collectors must push to both.
    _nextPairs.clear();
    _nextContacts.clear();
    CollectTriggerPairs();
    CollectContactPairs();
    SortUniquePairs();
    DiffPairs();
}

Physics2DSystem::Pair Physics2DSystem::MakePair(Collider2D* x, Collider2D* y, bool trigger) {
    // Ordering by instance id makes (x, y) and (y, x) the same pair, which removing duplicates and
    // comparing steps both rely on.
    if (x->GetInstanceID() > y->GetInstanceID()) std::swap(x, y);
    return Pair{x, y, x->GetInstanceID(), y->GetInstanceID(), trigger};
}

// Triggers: our own overlap test, whatever the body types (Box2D skips static-kinematic pairs).
void Physics2DSystem::CollectTriggerPairs() {
    // Each ExactShape holds one polygon copy, and the overlap test needs both sides at once.
    ExactShape ea, eb;
    for (Collider2D* c : _colliders) {
        if (!c->_isTrigger || c->_fixtures.empty() || !c->alive()) continue;
        for (b2Fixture* f : c->_fixtures) {
            _candidates.clear();
            CollectAABB cb(_candidates);
            const b2Transform& xa = f->GetBody()->GetTransform();
            for (int ca = 0; ca < f->GetShape()->GetChildCount(); ++ca) {
                b2AABB box;
                f->GetShape()->ComputeAABB(&box, xa, ca);
                // The box search returns a superset, as Box2D's tree keeps enlarged boxes;
                // b2TestOverlap below decides.
                c->_body->GetWorld()->QueryAABB(&cb, box);
            }
            const b2Shape* sa = ea.Of(f->GetShape());
            for (b2Fixture* g : _candidates) {
                Collider2D* o = ColliderOf(g);
                // Colliders on one body never move against each other, so a trigger does not
                // report its own body's other parts.
                if (o == c || !o->alive() || g->GetBody() == f->GetBody()) continue;
                if (b2TestOverlap(sa, 0, eb.Of(g->GetShape()), 0, xa, g->GetBody()->GetTransform())) {
                    // Two overlapping triggers find each other and push this pair twice, as do
                    // colliders with several fixtures; SortUniquePairs reduces them to one.
                    _nextPairs.push_back(MakePair(c, o, true));
                    // Triggers have no contact details, but an empty entry keeps the lists in
                    // step.
                    _nextContacts.emplace_back();
                }
            }
        }
    }
}

// Collisions: Box2D's touching contacts between solid fixtures, with their details as seen from pair.a.
void Physics2DSystem::CollectContactPairs() {
    for (auto* w : {_active.get(), _persistent.get()}) {
        if (!w) continue;
        for (b2Contact* k = w->world->GetContactList(); k; k = k->GetNext()) {
            if (!k->IsTouching() || !k->IsEnabled()) continue;
            b2Fixture *fa = k->GetFixtureA(), *fb = k->GetFixtureB();
            if (fa->IsSensor() || fb->IsSensor()) continue;
            Collider2D *ca = ColliderOf(fa), *cb = ColliderOf(fb);
            if (!ca->alive() || !cb->alive() || ca == cb) continue;
            Pair p = MakePair(ca, cb, false);
            Collision2D info;  // as seen from p.a
            b2WorldManifold wm;
            k->GetWorldManifold(&wm);
            int n = std::min(k->GetManifold()->pointCount, 2);
            // Box2D's normal points from A to B; ours from the other collider towards this one.
            float sign = (p.a == ca) ? -1.0f : 1.0f;
            info.contactCount = n;
            for (int i = 0; i < n; ++i)
                info.contacts[i] = {{wm.points[i].x, wm.points[i].y},
                                    {wm.normal.x * sign, wm.normal.y * sign}};
            // The velocity is the other side's minus that of p.a: if p.a moves at (3, 0) towards a
            // resting p.b, p.a sees (-3, 0). SidesOf negates it for p.b.
            b2Vec2 va = (p.a == ca ? fa : fb)->GetBody()->GetLinearVelocity();
            b2Vec2 vb = (p.a == ca ? fb : fa)->GetBody()->GetLinearVelocity();
            info.relativeVelocity = {vb.x - va.x, vb.y - va.y};
            _nextPairs.push_back(p);
            _nextContacts.push_back(info);
        }
    }
}

// Sorts the collected pairs with their details into _scratchPairs / _scratchContacts, dropping duplicates
// (several fixtures of one collider).
void Physics2DSystem::SortUniquePairs() {
    // Indices are sorted instead of pairs, so one order serves both parallel lists. The sort is
    // stable, so of several equal pairs the details collected first are kept.
    std::vector<size_t>& idx = _order;
    idx.resize(_nextPairs.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    std::stable_sort(idx.begin(), idx.end(),
                     [&](size_t x, size_t y) { return _nextPairs[x] < _nextPairs[y]; });
    // The lists of the last step become this step's scratch: no allocation once they are big enough.
    std::vector<Pair>& pairs = _scratchPairs;
    std::vector<Collision2D>& contacts = _scratchContacts;
    pairs.clear();
    contacts.clear();
    for (size_t i : idx) {
        // After sorting, duplicates are neighbours, so looking at the last kept pair is enough.
        if (!pairs.empty() && pairs.back() == _nextPairs[i]) continue;
        pairs.push_back(_nextPairs[i]);
        contacts.push_back(_nextContacts[i]);
    }
}

// The collision as each side of a pair sees it, from the details as seen from pair.a.
void Physics2DSystem::SidesOf(const Pair& p, const Collision2D& fromA, Collision2D& ab, Collision2D& ba) {
    // On each side otherCollider is the receiver itself and collider is what it touched. Contact
    // points are shared by both views; only normals and relative velocity change sign.
    ab = fromA;
    ab.otherCollider = p.a;
    ab.collider = p.b;
    ab.otherRigidbody = p.a->_rigidbody;
    ab.rigidbody = p.b->_rigidbody;
    ba = fromA;
    ba.otherCollider = p.b;
    ba.collider = p.a;
    ba.otherRigidbody = ab.rigidbody;
    ba.rigidbody = ab.otherRigidbody;
    ba.relativeVelocity = fromA.relativeVelocity * -1.0f;
    for (int i = 0; i < fromA.contactCount; ++i) ba.contacts[i].normal = fromA.contacts[i].normal * -1.0f;
}

// Compares the sorted pairs of this step with the last step's: gone ones exit, new ones enter, the rest
// stay. This step's pairs then become the last step's.
void Physics2DSystem::DiffPairs() {
    std::vector<Pair>& pairs = _scratchPairs;
    std::vector<Collision2D>& contacts = _scratchContacts;
    _calls.clear();
    size_t i = 0, j = 0;
    // Both lists are sorted, so one pass is enough. With P and Q last step and Q and R now, P is
    // smaller than anything current and exits, Q matches and stays, and R is left over and enters.
    while (i < _pairs.size() || j < pairs.size()) {
        Callback call;
        Collision2D fromA;
        if (j >= pairs.size() || (i < _pairs.size() && _pairs[i] < pairs[j])) {
            call.phase = Phase::Exit;
            call.pair = _pairs[i++];
        } else if (i >= _pairs.size() || pairs[j] < _pairs[i]) {
            call.phase = Phase::Enter;
            fromA = contacts[j];
            call.pair = pairs[j++];
        } else {
            call.phase = Phase::Stay;
            fromA = contacts[j];
            call.pair = pairs[j++];
            ++i;
        }
        // Deliver tests these two before it touches the plain pointers in the pair.
        call.a = call.pair.a;
        call.b = call.pair.b;
        SidesOf(call.pair, fromA, call.ab, call.ba);
        _calls.push_back(call);
    }
    // Swapped instead of copied: the old lists become scratch space that SortUniquePairs clears
    // next step. This happens before delivery, so a handler that removes a collider edits the new
    // list.
    _pairs.swap(pairs);
    _pairContacts.swap(contacts);
}

void Physics2DSystem::Deliver(std::vector<Callback>& calls) {
    // Handlers may run another step: this pass owns its list.
    std::vector<Callback> local;
    local.swap(calls);
    struct GiveBack {
        std::vector<Callback>& local;
        std::vector<Callback>& calls;
        ~GiveBack() {
            // A list that is not empty here was filled in the meantime and must not be replaced by
            // this finished one.
            if (!calls.empty()) return;
            local.clear();
            calls.swap(local);  // keep the capacity for the next step
        }
    } giveBack{local, calls};
    for (const Callback& call : local) {
        Collider2D *a = call.pair.a, *b = call.pair.b;
        if (call.phase != Phase::Exit) {
            // Switched off or destroyed by an earlier handler: its exit was already delivered.
            if (!call.a || !call.b || !a->_registered || !b->_registered) continue;
        }
        DeliverOne(call.phase, call.pair.trigger, a, b, call.ab);
        DeliverOne(call.phase, call.pair.trigger, b, a, call.ba);
    }
}

void Physics2DSystem::DeliverOne(Phase phase, bool trigger, Collider2D* self, Collider2D* other,
                                 const Collision2D& col) {
    GameObject* go = self->gameObject();
    // An object that is inactive or being destroyed gets no callbacks, though the other side of
    // the pair may still get its own.
    if (!go || !go->alive() || !go->activeInHierarchy()) return;
    auto& stack = _deliveryTargets;
    size_t& depth = _deliveryDepth;
    // A handler can cause another delivery, for instance by switching a collider off, so each
    // nesting level has its own target list. The reference taken below is held across handlers, so
    // the container must keep its elements in place when it grows at the end.
    if (stack.size() <= depth) stack.resize(depth + 1);
    std::vector<Component*>& targets = stack[depth];
    targets.clear();
    // Every component of the collider's object, and of its body's object when that is another one.
    // Disabled behaviours hear them too, so they can switch themselves on in response.
    for (auto& comp : go->components()) targets.push_back(comp.get());
    Rigidbody2D* rb = self->_rigidbody;
    if (rb && rb->gameObject() != go)
        for (auto& comp : rb->gameObject()->components()) targets.push_back(comp.get());
    ++depth;
    for (size_t k = 0; k < targets.size(); ++k) {
        Component* t = targets[k];
        // Checked again for each target, since the handler of an earlier one may have destroyed it
        // or switched its object off.
        if (!t->alive() || !t->gameObject()->activeInHierarchy()) continue;
        if (trigger) {
            if (phase == Phase::Enter)
                t->OnTriggerEnter2D(other);
            else if (phase == Phase::Stay)
                t->OnTriggerStay2D(other);
            else
                t->OnTriggerExit2D(other);
        } else {
            if (phase == Phase::Enter)
                t->OnCollisionEnter2D(col);
            else if (phase == Phase::Stay)
                t->OnCollisionStay2D(col);
            else
                t->OnCollisionExit2D(col);
        }
    }
    --depth;
}

// Takes the pairs naming this collider out of the last step's list, so that the next DiffPairs
// neither dereferences it nor reports its exit a second time. The pairs leave the list before any
// handler runs, so a nested call cannot deliver them again.
void Physics2DSystem::ExitPairsOf(Collider2D* c, bool deliver) {
    std::vector<Pair> gone;
    for (size_t i = 0; i < _pairs.size();) {
        if (_pairs[i].a == c || _pairs[i].b == c) {
            gone.push_back(_pairs[i]);
            // Erasing the same index from both lists keeps them parallel, and erasing in place
            // keeps the pairs sorted, as DiffPairs needs.
            _pairs.erase(_pairs.begin() + static_cast<long>(i));
            _pairContacts.erase(_pairContacts.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    // A pending callback list may still name it; those entries are skipped once it is unregistered.
    if (!deliver) return;
    for (const Pair& p : gone) {
        // Built from the sides alone: a collider switched off between steps has no current contact
        // points to report.
        Collision2D ab, ba;
        ab.otherCollider = p.a, ab.collider = p.b;
        ab.otherRigidbody = p.a->_rigidbody, ab.rigidbody = p.b->_rigidbody;
        ba.otherCollider = p.b, ba.collider = p.a;
        ba.otherRigidbody = p.b->_rigidbody, ba.rigidbody = p.a->_rigidbody;
        DeliverOne(Phase::Exit, p.trigger, p.a, p.b, ab);
        DeliverOne(Phase::Exit, p.trigger, p.b, p.a, ba);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Queries

void Physics2DSystem::SortQueryOrder(std::vector<Collider2D*>& list) {
    if (list.size() < 2) return;
    // The keys are read once per collider, so the draw-order hook is not called again for each
    // comparison.
    std::vector<SortKey>& keys = _sortKeys;
    keys.clear();
    for (Collider2D* c : list)
        keys.push_back({c, c->transform()->position().z, Physics2D::DrawOrderOf(c->gameObject()),
                        c->gameObject()->GetInstanceID(), c->GetInstanceID()});
    // Smaller z comes first, but the higher layer and order come first within it: at equal z and
    // layer, order 5 precedes order 2. The ids settle what remains, so equal-looking colliders do
    // not swap places between calls.
    std::sort(keys.begin(), keys.end(), [](const SortKey& x, const SortKey& y) {
        if (x.z != y.z) return x.z < y.z;
        if (x.draw.sortingLayer != y.draw.sortingLayer) return x.draw.sortingLayer > y.draw.sortingLayer;
        if (x.draw.order != y.draw.order) return x.draw.order > y.draw.order;
        if (x.object != y.object) return x.object < y.object;
        return x.id < y.id;
    });
    for (size_t i = 0; i < keys.size(); ++i) list[i] = keys[i].c;
}

// Gathers fixtures from both worlds whose tree boxes meet the box, given as min x, min y, max x,
// max y. These are only candidates, so callers test the shapes themselves.
void Physics2DSystem::CollectCandidates(const float aabb[4]) {
    _candidates.clear();
    CollectAABB cb(_candidates);
    b2AABB box;
    box.lowerBound.Set(aabb[0], aabb[1]);
    box.upperBound.Set(aabb[2], aabb[3]);
    for (auto* w : {_active.get(), _persistent.get()})
        if (w) w->world->QueryAABB(&cb, box);
    // A new stamp makes the marks of earlier queries stale at once, with no need to reset them on
    // the colliders.
    ++_stamp;
}

void Physics2DSystem::QueryPoint(Vector2 p, int mask, std::vector<Collider2D*>& out) {
    out.clear();
    Sync();
    const float box[4] = {p.x, p.y, p.x, p.y};
    CollectCandidates(box);
    for (b2Fixture* f : _candidates) {
        Collider2D* c = ColliderOf(f);
        if (c->_queryStamp == _stamp || !c->alive() || !InMask(c, mask)) continue;
        if (!f->TestPoint({p.x, p.y})) continue;
        // Marked only after a hit: if one fixture misses, the collider's other fixtures still get
        // their turn, and after a hit they are skipped.
        c->_queryStamp = _stamp;
        out.push_back(c);
    }
    SortQueryOrder(out);
}

// The colliders in `mask` whose exact shape overlaps `shape` at `xf`, in query order.
void Physics2DSystem::CollectOverlaps(const b2Shape& shape, const b2Transform& xf, const float box[4],
                                      int mask, std::vector<Collider2D*>& out) {
    // Expects out to be cleared and the worlds synced by the caller, and box to enclose the shape
    // at xf; anything outside the box is never tested.
    CollectCandidates(box);
    ExactShape exact;
    for (b2Fixture* f : _candidates) {
        Collider2D* c = ColliderOf(f);
        if (c->_queryStamp == _stamp || !c->alive() || !InMask(c, mask)) continue;
        if (!b2TestOverlap(&shape, 0, exact.Of(f->GetShape()), 0, xf, f->GetBody()->GetTransform())) continue;
        c->_queryStamp = _stamp;
        out.push_back(c);
    }
    SortQueryOrder(out);
}

void Physics2DSystem::QueryCircle(Vector2 center, float r, int mask, std::vector<Collider2D*>& out) {
    // The negated test also sends a NaN radius to the point query, which does its own clearing and
    // syncing.
    if (!(r > 0)) {
        QueryPoint(center, mask, out);
        return;
    }
    out.clear();
    Sync();
    b2CircleShape shape;
    shape.m_radius = r;
    b2Transform xf({center.x, center.y}, b2Rot(0));
    const float box[4] = {center.x - r, center.y - r, center.x + r, center.y + r};
    CollectOverlaps(shape, xf, box, mask, out);
}

void Physics2DSystem::QueryBox(Vector2 center, Vector2 size, float angleDeg, int mask,
                               std::vector<Collider2D*>& out) {
    if (!(std::fabs(size.x) > 0) || !(std::fabs(size.y) > 0)) {
        QueryPoint(center, mask, out);
        return;
    }
    out.clear();
    Sync();
    b2PolygonShape shape;
    // SetAsBox takes half extents, so a size of (4, 2) becomes 2 and 1; a negative size counts
    // like its positive.
    shape.SetAsBox(std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f);
    // Removes the polygon skin here as ExactShape does for the other side; left in, near misses
    // would count as overlaps.
    shape.m_radius = 0;
    b2Transform xf({center.x, center.y}, b2Rot(angleDeg * Mathf::Deg2Rad));
    b2AABB aabb;
    // The search box has to enclose the turned shape: a (4, 2) box at 90 degrees reaches 1 to each
    // side in x and 2 in y.
    shape.ComputeAABB(&aabb, xf, 0);
    const float box[4] = {aabb.lowerBound.x, aabb.lowerBound.y, aabb.upperBound.x, aabb.upperBound.y};
    CollectOverlaps(shape, xf, box, mask, out);
}

namespace {
// Box2D reports fixtures in tree order, not by distance, and may report several of one collider,
// so QueryRay sorts and filters the hits afterwards.
class CollectRay : public b2RayCastCallback {
public:
    struct Hit {
        b2Fixture* fixture;
        b2Vec2 point, normal;
        float fraction;
    };
    std::vector<Hit> hits;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
        hits.push_back({f, p, n, fraction});
        return 1.0f;  // keep going: every hit along the whole ray
    }
};
}  // namespace

void Physics2DSystem::QueryRay(Vector2 origin, Vector2 dir, float distance, int mask,
                               std::vector<RaycastHit2D>& out) {
    out.clear();
    std::vector<Collider2D*>& inside = _rayInside;
    // Box2D's ray cast gives no hit for a shape that contains the origin, so those colliders are
    // found by a point query. It also syncs the worlds before the cast.
    QueryPoint(origin, mask, inside);
    for (Collider2D* c : inside) {
        // Normal, distance and fraction keep their zero defaults.
        RaycastHit2D h;
        h.collider = c;
        h.point = origin;
        h.rigidbody = c->_rigidbody;
        out.push_back(h);
    }
    // The squared length is compared, so directions shorter than 1e-6 count as zero and are never
    // normalised.
    if (dir.sqrMagnitude() < 1e-12f || !(distance > 0)) return;  // a point test
    // Keeps the end point finite when the caller passes infinity.
    distance = std::min(distance, Physics2D::kUnlimited);
    Vector2 d = dir.normalized();
    Vector2 end = origin + d * distance;
    CollectRay cb;
    for (auto* w : {_active.get(), _persistent.get()})
        if (w) w->world->RayCast(&cb, {origin.x, origin.y}, {end.x, end.y});
    // Nearest hit per collider; those containing the origin are already in at distance 0.
    std::sort(cb.hits.begin(), cb.hits.end(),
              [](const auto& x, const auto& y) { return x.fraction < y.fraction; });
    // Colliders containing the origin are marked under a new stamp, so the ray cannot add them
    // again through another of their fixtures further along.
    ++_stamp;
    for (Collider2D* c : inside) c->_queryStamp = _stamp;
    size_t firstRayHit = out.size();
    for (const auto& hit : cb.hits) {
        Collider2D* c = ColliderOf(hit.fixture);
        // The hits are sorted by fraction, so the first one seen of a collider is its nearest and
        // the stamp drops the rest.
        if (c->_queryStamp == _stamp || !c->alive() || !InMask(c, mask)) continue;
        c->_queryStamp = _stamp;
        RaycastHit2D h;
        h.collider = c;
        h.point = {hit.point.x, hit.point.y};
        h.normal = {hit.normal.x, hit.normal.y};
        h.fraction = hit.fraction;
        // The fraction refers to the clamped length: 0.25 on a ray of 40 is a distance of 10.
        h.distance = hit.fraction * distance;
        h.rigidbody = c->_rigidbody;
        out.push_back(h);
    }
    // Equal distances keep the query order.
    auto begin = out.begin() + static_cast<long>(firstRayHit);
    // Only ray hits are regrouped, as those at the origin came sorted from QueryPoint. Each pass
    // takes a run of exactly equal distances and reorders it in place.
    for (auto it = begin; it != out.end();) {
        auto end2 = it;
        while (end2 != out.end() && end2->distance == it->distance) ++end2;
        if (end2 - it > 1) {
            std::vector<Collider2D*>& tie = _rayTie;
            tie.clear();
            for (auto k = it; k != end2; ++k) tie.push_back(k->collider);
            SortQueryOrder(tie);
            // The run is copied because slots are overwritten while hits are still being looked
            // up. A collider occurs once among the ray hits, so each match is unique.
            std::vector<RaycastHit2D> copy(it, end2);
            for (size_t k = 0; k < tie.size(); ++k)
                for (auto& h : copy)
                    if (h.collider == tie[k]) *(it + static_cast<long>(k)) = h;
        }
        it = end2;
    }
}

bool Physics2DSystem::ColliderContains(Collider2D* c, Vector2 p) {
    // Has to come before the loop, since syncing may replace the fixtures. A collider that has
    // none, such as an unregistered one, contains no point.
    Sync();
    for (b2Fixture* f : c->_fixtures)
        if (f->TestPoint({p.x, p.y})) return true;
    return false;
}

}  // namespace engine
