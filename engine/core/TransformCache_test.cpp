// World poses are cached and rebuilt on the first read after a change; every change that moves an object
// in the world (its own, an ancestor's, a new parent) must reach the cache before the next read.
#include "engine/core/Core.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;
using TransformCacheTest = testing_support::EngineFixture;

// The world matrix built from the local values alone, the way it was before any caching.
Matrix4x4 FromScratch(const Transform* t) {
    Matrix4x4 local = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
    return t->parent() ? FromScratch(t->parent()) * local : local;
}
Quaternion RotationFromScratch(const Transform* t) {
    return t->parent() ? RotationFromScratch(t->parent()) * t->localRotation() : t->localRotation();
}

void ExpectFresh(const Transform* t, const char* what) {
    SCOPED_TRACE(what);
    Vector3 probe(0.5f, -2, 0);
    Vector3 want = FromScratch(t).MultiplyPoint(probe);
    Vector3 got = t->TransformPoint(probe);
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    Vector3 back = t->InverseTransformPoint(want);
    EXPECT_NEAR(back.x, probe.x, 1e-3f);
    EXPECT_NEAR(back.y, probe.y, 1e-3f);
    Vector3 up = t->up(), wantUp = RotationFromScratch(t) * Vector3::up();
    EXPECT_NEAR(up.x, wantUp.x, 1e-4f);
    EXPECT_NEAR(up.y, wantUp.y, 1e-4f);
}

struct Chain {
    Transform* a;
    Transform* b;
    Transform* c;
    Transform* leaf;
};
Chain MakeChain() {
    Chain k{};
    k.a = GameObject::Create("A")->transform();
    k.b = GameObject::Create("B", k.a)->transform();
    k.c = GameObject::Create("C", k.b)->transform();
    k.leaf = GameObject::Create("Leaf", k.c)->transform();
    k.a->SetLocalPosition({1, 2, 0});
    k.b->SetLocalEulerAngles({0, 0, 30});
    k.c->SetLocalScale({2, 0.5f, 1});
    k.leaf->SetLocalPosition({3, 1, 0});
    return k;
}

TEST_F(TransformCacheTest, EveryAncestorChangeReachesACachedDescendant) {
    Chain k = MakeChain();
    struct Case {
        const char* what;
        void (*change)(Chain&);
    };
    const Case cases[] = {
        {"root moved", [](Chain& k) { k.a->SetLocalPosition({-4, 7, 0}); }},
        {"root moved in world space", [](Chain& k) { k.a->SetPosition({5, 5, 0}); }},
        {"middle turned", [](Chain& k) { k.b->SetLocalEulerAngles({0, 0, -75}); }},
        {"middle turned in world space", [](Chain& k) { k.b->SetRotation(Quaternion::Euler({0, 0, 12})); }},
        {"parent scaled", [](Chain& k) { k.c->SetLocalScale({0.25f, 3, 1}); }},
        {"root translated", [](Chain& k) { k.a->Translate({1, 0, 0}); }},
        {"middle rotated", [](Chain& k) { k.b->Rotate({0, 0, 40}, false); }},
        {"the leaf itself", [](Chain& k) { k.leaf->SetPosition({-1, -1, 0}); }},
    };
    for (const Case& c : cases) {
        ExpectFresh(k.leaf, "before");  // fills every cache on the chain
        c.change(k);
        ExpectFresh(k.leaf, c.what);
        ExpectFresh(k.c, c.what);
    }
}

TEST_F(TransformCacheTest, ReparentingRebuildsTheMovedSubtree) {
    Chain k = MakeChain();
    auto* other = GameObject::Create("Other")->transform();
    other->SetLocalPosition({10, 0, 0});
    other->SetLocalEulerAngles({0, 0, 90});
    ExpectFresh(k.leaf, "before");

    Vector3 kept = k.leaf->position();
    k.c->SetParent(other, true);
    ExpectFresh(k.leaf, "moved, world pose kept");
    EXPECT_NEAR(k.leaf->position().x, kept.x, 1e-3f);
    EXPECT_NEAR(k.leaf->position().y, kept.y, 1e-3f);

    k.c->SetParent(k.a, false);
    ExpectFresh(k.leaf, "moved, local pose kept");
    k.c->SetParent(nullptr, false);
    ExpectFresh(k.leaf, "made a root");

    // The old parent moving no longer moves it; the new one does.
    Vector3 before = k.leaf->position();
    k.b->SetLocalPosition({50, 50, 0});
    EXPECT_EQ(k.leaf->position(), before);
    k.c->SetParent(other, false);
    other->SetLocalPosition({-3, 0, 0});
    ExpectFresh(k.leaf, "under the new parent, which moved");
}

TEST_F(TransformCacheTest, CreatedInstantiatedOrDestroyedAmongCachedObjects) {
    Chain k = MakeChain();
    ExpectFresh(k.leaf, "before");
    auto* created = GameObject::Create("Created", k.c)->transform();
    ExpectFresh(created, "created under a cached parent");

    Template t("Piece", [] {
        auto* g = GameObject::Create("Piece");
        g->transform()->SetLocalPosition({2, 0, 0});
        GameObject::Create("Tip", g)->transform()->SetLocalPosition({0, 1, 0});
        // Read while it is still a root of its own, before it is placed under the parent.
        (void)g->transform()->GetChild(0)->position();
        return g;
    });
    GameObject* piece = Instantiate(t, k.c);
    ASSERT_NE(piece, nullptr);
    ExpectFresh(piece->transform()->GetChild(0), "instantiated under a parent");

    // A sibling destroyed, then the parent moved: the survivors follow.
    Object::DestroyImmediate(created->gameObject());
    Object::Destroy(piece);
    Step();
    k.a->SetLocalPosition({0, -9, 0});
    ExpectFresh(k.leaf, "after siblings were destroyed");

    // The middle of the chain destroyed takes the rest with it; an object outside is not disturbed.
    auto* outside = GameObject::Create("Outside")->transform();
    outside->SetLocalPosition({4, 4, 0});
    (void)outside->position();
    Object::Destroy(k.b->gameObject());
    Step();
    EXPECT_EQ(k.a->childCount(), 0);
    EXPECT_EQ(outside->position(), Vector3(4, 4, 0));
}

class WideTransform : public Transform {};

TEST_F(TransformCacheTest, AReplacedTransformKeepsItsChildrenFresh) {
    Chain k = MakeChain();
    ExpectFresh(k.leaf, "before");
    auto* wide = k.c->gameObject()->AddComponent<WideTransform>();
    Step();
    ASSERT_EQ(k.leaf->parent(), wide);
    wide->SetLocalScale({3, 3, 1});
    ExpectFresh(k.leaf, "the replacement scaled");
}

}  // namespace
