/*
 * Tests the object pool through its public calls: hook order, pose reset, parenting, separation by
 * template, repeated and delayed despawns, destroyed clones and scene changes. Recorder components
 * write each hook into one global list, which the tests clear before the step they examine and
 * then compare as a whole. The fixture builds two templates: a gem with an active and an inactive
 * child, and a seed that sets its own local pose when spawned. Frames advance only through the
 * fixture's step calls, so timers move only when a test says so.
 */
#include "engine/pool/ObjectPool.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;
using testing_support::EngineFixture;

std::vector<std::string> g_events;

// Records its hooks as "<object>.<hook>".
class Recorder : public Component, public IPoolable {
public:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnSpawn() override { Note("OnSpawn"); }
    void OnDespawn() override { Note("OnDespawn"); }
    // Uses the object's name, so two clones of one template leave the same entries; tests that
    // need to tell clones apart compare pointers.
    void Note(const char* hook) { g_events.push_back(gameObject()->name() + "." + hook); }
};

// Hangs on its side under the parent, as set in its own spawn hook.
class LocalPoseOnSpawn : public Component, public IPoolable {
public:
    // Runs after Spawn has set the world pose, so these local values are the ones that remain.
    void OnSpawn() override {
        transform()->SetLocalPosition({-1, 0, 0});
        transform()->SetLocalEulerAngles({0, 0, -90});
    }
};

class ObjectPoolTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The list is global and outlives a test, so events left by the one before must go.
        g_events.clear();
        gem = Template("Gem", [] {
            GameObject* g = GameObject::Create("Gem");
            g->transform()->SetLocalScale({0.5f, 0.5f, 1});
            g->AddComponent<Recorder>();
            GameObject* sparkle = GameObject::Create("Sparkle", g);
            sparkle->AddComponent<Recorder>();
            GameObject* hidden = GameObject::Create("Hidden", g);
            hidden->AddComponent<Recorder>();
            // An inactive child shows the difference between the hooks: it gets OnSpawn and
            // OnDespawn, but no Awake, OnEnable or OnDisable.
            hidden->SetActive(false);
            return g;
        });
        seed = Template("Seed", [] {
            GameObject* g = GameObject::Create("Seed");
            g->AddComponent<LocalPoseOnSpawn>();
            return g;
        });
    }
    Template gem, seed;
};

TEST_F(ObjectPoolTest, ReuseResetsThePoseAndCallsTheHooksInOrder) {
    GameObject* first = ObjectPool::Spawn(gem, {1, 2, 0}, Quaternion::Euler(0, 0, 30));
    ASSERT_TRUE(first);
    // Each object wakes and enables before its child does, and the pool hooks start only when the
    // whole clone is active.
    EXPECT_EQ(g_events,
              (std::vector<std::string>{"Gem.Awake", "Gem.OnEnable", "Sparkle.Awake", "Sparkle.OnEnable",
                                        "Gem.OnSpawn", "Sparkle.OnSpawn", "Hidden.OnSpawn"}));
    EXPECT_EQ(first->transform()->position(), Vector3(1, 2, 0));
    EXPECT_NEAR(first->transform()->eulerAngles().z, 30, 1e-3);
    EXPECT_TRUE(ObjectPool::IsSpawned(first));

    // Its flight shrinks and moves it; the pool undoes none of that until the next spawn.
    first->transform()->SetLocalScale({0.1f, 0.1f, 0.1f});
    first->transform()->SetPosition({9, 9, 0});
    g_events.clear();
    ObjectPool::Despawn(first);
    // OnDespawn comes while the clone is still active; the disabling follows it.
    EXPECT_EQ(g_events, (std::vector<std::string>{"Gem.OnDespawn", "Sparkle.OnDespawn", "Hidden.OnDespawn",
                                                  "Gem.OnDisable", "Sparkle.OnDisable"}));
    EXPECT_FALSE(first->activeInHierarchy());
    EXPECT_FALSE(ObjectPool::IsSpawned(first));
    EXPECT_EQ(first->transform()->parent()->gameObject()->name(), "Pool");

    // Cleared so that the next list shows the reuse alone: no Awake appears in it, as the clone
    // woke at its first spawn.
    g_events.clear();
    GameObject* again = ObjectPool::Spawn(gem, {-3, 0, 0}, Quaternion::Euler(0, 0, -45));
    EXPECT_EQ(again, first);
    EXPECT_EQ(g_events, (std::vector<std::string>{"Gem.OnEnable", "Sparkle.OnEnable", "Gem.OnSpawn",
                                                  "Sparkle.OnSpawn", "Hidden.OnSpawn"}));
    EXPECT_EQ(again->transform()->parent(), nullptr);
    // Back from the 0.1 set above to the template's scale.
    EXPECT_EQ(again->transform()->localScale(), Vector3(0.5f, 0.5f, 1));
    EXPECT_EQ(again->transform()->position(), Vector3(-3, 0, 0));
    // Euler angles are read back in the range from 0 to 360, so -45 appears as 315.
    EXPECT_NEAR(again->transform()->eulerAngles().z, 315, 1e-3);
    Step();  // starts like any new object
    ExpectNoErrors();
}

TEST_F(ObjectPoolTest, SpawnsUnderAParentBeforeTheHookSetsItsLocalPose) {
    GameObject* hand = GameObject::Create("Hand");
    hand->transform()->SetPosition({10, 0, 0});
    hand->transform()->SetLocalScale({2, 2, 1});
    // World (10, 5, 0) under a hand at x = 10 with scale 2 is local (0, 2.5, 0); the seed's hook
    // then replaces it with (-1, 0, 0).
    GameObject* doll = ObjectPool::Spawn(seed, {10, 5, 0}, Quaternion::identity(), hand->transform());
    ASSERT_TRUE(doll);
    EXPECT_EQ(doll->transform()->parent(), hand->transform());
    EXPECT_EQ(doll->transform()->localPosition(), Vector3(-1, 0, 0));
    EXPECT_NEAR(doll->transform()->localEulerAngles().z, 270, 1e-3);
    EXPECT_EQ(doll->transform()->localScale(), Vector3::one());

    // The gem has no hook that moves it, so the requested world position stays, here as local (0,
    // 2, 0).
    GameObject* plain = ObjectPool::Spawn(gem, {10, 4, 0}, Quaternion::identity(), hand->transform());
    EXPECT_EQ(plain->transform()->position(), Vector3(10, 4, 0));
    EXPECT_EQ(plain->transform()->localScale(), Vector3(0.5f, 0.5f, 1));  // the template's, not the parent's
}

TEST_F(ObjectPoolTest, ClonesAreSharedOnlyWithinTheirTemplate) {
    GameObject* a = ObjectPool::Spawn(gem, {}, Quaternion::identity());
    GameObject* b = ObjectPool::Spawn(gem, {}, Quaternion::identity());
    GameObject* s = ObjectPool::Spawn(seed, {}, Quaternion::identity());
    EXPECT_NE(a, b);
    // One clone of each template is parked and `b` stays out, so each pool has a single candidate
    // for the spawns below.
    ObjectPool::Despawn(a);
    ObjectPool::Despawn(s);
    EXPECT_EQ(ObjectPool::Spawn(seed, {}, Quaternion::identity()), s);
    EXPECT_EQ(ObjectPool::Spawn(gem, {}, Quaternion::identity()), a);
    // The gem pool is empty again and `b` is still in use, so a third clone must be built.
    GameObject* c = ObjectPool::Spawn(gem, {}, Quaternion::identity());
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
}

TEST_F(ObjectPoolTest, ASecondDespawnIsIgnoredAndStrangersAreDestroyed) {
    GameObject* a = ObjectPool::Spawn(gem, {}, Quaternion::identity());
    ObjectPool::Despawn(a);
    g_events.clear();
    ObjectPool::Despawn(a);
    // The ignored despawn must not run the hooks a second time.
    EXPECT_TRUE(g_events.empty());
    ExpectLog("'Gem' is already back in its pool");
    // Parked once, not twice: a double entry would let two spawns receive the same clone.
    EXPECT_EQ(engine().GetSystem<PoolSystem>().freeCount("Gem"), 1);

    Ref<GameObject> stranger = GameObject::Create("Stranger");
    ObjectPool::Despawn(stranger.get());
    // The destruction completes during a frame, so the reference is checked after one.
    Step();
    EXPECT_FALSE(stranger);
}

TEST_F(ObjectPoolTest, DelayedDespawnRunsOnRealTimeAndOnlyForItsOwnSpawn) {
    // With game time stopped, only a timer on unscaled time can run out.
    Time::SetTimeScale(0);
    GameObject* a = ObjectPool::Spawn(gem, {}, Quaternion::identity());
    ObjectPool::Despawn(a, 0.5f);
    // 0.45 seconds falls short of the 0.5 delay; the next 0.1 makes 0.55 and passes it.
    StepSeconds(0.45);
    EXPECT_TRUE(ObjectPool::IsSpawned(a));
    StepSeconds(0.1);
    EXPECT_FALSE(ObjectPool::IsSpawned(a));

    // Despawned early and spawned again: the old timer must not take the new spawn back.
    GameObject* b = ObjectPool::Spawn(gem, {}, Quaternion::identity());
    ASSERT_EQ(b, a);
    // This is the clone's second spawn, so the timer holds generation 2. The immediate despawn and
    // the spawn after it raise the clone to 3, and the timer is dropped when it runs out.
    ObjectPool::Despawn(b, 0.5f);
    ObjectPool::Despawn(b);
    EXPECT_EQ(ObjectPool::Spawn(gem, {}, Quaternion::identity()), a);
    StepSeconds(1.0);
    EXPECT_TRUE(ObjectPool::IsSpawned(a));
    // The outdated timer is dropped in silence and never reaches the warning for a second despawn.
    ExpectNoLog("already back in its pool");

    Ref<GameObject> stranger = GameObject::Create("Stranger");
    // An object without a pool entry has no generation to compare: it outlives the first 0.1
    // seconds and is destroyed once 0.3 have passed the 0.2 delay.
    ObjectPool::Despawn(stranger.get(), 0.2f);
    StepSeconds(0.1);
    EXPECT_TRUE(stranger);
    StepSeconds(0.2);
    EXPECT_FALSE(stranger);
}

TEST_F(ObjectPoolTest, DestroyedClonesAreNotHandedOutAgain) {
    Ref<GameObject> a = ObjectPool::Spawn(gem, {}, Quaternion::identity());
    ObjectPool::Despawn(a.get());
    // Destroyed while parked, and no frame runs before the next spawn, so the free list still
    // refers to a clone whose destruction is pending.
    Object::Destroy(a.get());
    GameObject* b = ObjectPool::Spawn(gem, {}, Quaternion::identity());
    Step();
    EXPECT_FALSE(a);
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->activeInHierarchy());
    ObjectPool::Despawn(b);
    // The dead clone's reference was discarded by the earlier spawn, so `b` is the one left to
    // reuse.
    EXPECT_EQ(ObjectPool::Spawn(gem, {}, Quaternion::identity()), b);
}

TEST_F(ObjectPoolTest, PoolsAreDroppedWithTheirScene) {
    SceneManager::AddToBuildList("PoolA", [] {});
    SceneManager::AddToBuildList("PoolB", [] {});
    ASSERT_TRUE(LoadScene("PoolA"));
    Ref<GameObject> a = ObjectPool::Spawn(gem, {}, Quaternion::identity());
    // Still waiting when the scene changes, so the timer has to go along with the pool.
    ObjectPool::Despawn(a.get(), 5.0f);
    ASSERT_TRUE(LoadScene("PoolB"));
    EXPECT_FALSE(a);
    g_events.clear();
    GameObject* b = ObjectPool::Spawn(gem, {}, Quaternion::identity());
    ASSERT_TRUE(b);
    // Awake comes first only for a newly built clone, which shows that nothing was reused from the
    // old scene.
    EXPECT_EQ(g_events.front(), "Gem.Awake");
    EXPECT_EQ(b->scene(), engine().activeScene());
    // Runs past the 5 seconds of the old timer, which must not touch the new scene's clone.
    StepSeconds(6);
    EXPECT_TRUE(ObjectPool::IsSpawned(b));
    ExpectNoErrors();
}

}  // namespace
