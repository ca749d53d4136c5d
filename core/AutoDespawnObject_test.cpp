/*
 * Checks how long a pooled object stays spawned, using a template with a one-second delay and
 * steps that stop just short of that second or just past it.
 */
#include "core/AutoDespawnObject.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;
using testing_support::EngineFixture;

class AutoDespawnObjectTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        splash = Template("Splash", [] {
            GameObject* g = GameObject::Create("Splash");
            g->AddComponent<AutoDespawnObject>()->_delay = 1.0f;
            return g;
        });
    }
    GameObject* Spawn() { return ObjectPool::Spawn(splash, Vector3::zero(), Quaternion::identity()); }
    Template splash;
};

TEST_F(AutoDespawnObjectTest, GoesBackToThePoolAfterItsDelayOnRealTime) {
    GameObject* go = Spawn();
    // At a time scale of 0 a timer on game time would stand still, so the return after 0.9 + 0.2
    // seconds can only come from real time.
    engine().SetTimeScale(0.0f);
    StepSeconds(0.9);
    EXPECT_TRUE(ObjectPool::IsSpawned(go));
    StepSeconds(0.2);
    EXPECT_FALSE(ObjectPool::IsSpawned(go)) << "a frozen game clock does not hold it";
    ExpectNoLog("despawn");
}

TEST_F(AutoDespawnObjectTest, AnEarlyDespawnCancelsTheTimerSoTheNextSpawnKeepsItsFullTime) {
    GameObject* go = Spawn();
    StepSeconds(0.5);
    go->GetComponent<AutoDespawnObject>()->ForceDespawn();
    EXPECT_FALSE(ObjectPool::IsSpawned(go));
    Step();
    GameObject* again = Spawn();
    ASSERT_EQ(again, go) << "the pool reuses the clone";
    // A timer left from the first spawn would be due about 0.5 seconds into this one, inside these
    // 0.7; the clone's own is due at 1.0, within the next step.
    StepSeconds(0.7);
    EXPECT_TRUE(ObjectPool::IsSpawned(again)) << "the first spawn's timer is gone";
    StepSeconds(0.4);
    EXPECT_FALSE(ObjectPool::IsSpawned(again));
    ExpectNoLog("despawn");
}

}  // namespace
