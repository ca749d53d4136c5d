#include <string>
#include <vector>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using testing_support::EngineFixture;

namespace {

class KillByTargetTest : public EngineFixture {};

// Enough targets to grow the by-target table several times, then half of them removed from it.
TEST_F(KillByTargetTest, FindsEachTargetsTweensAmongThousands) {
    std::vector<Transform*> targets;
    for (int i = 0; i < 3000; ++i) {
        Transform* t = GameObject::Create("Thing")->transform();
        DOMoveX(t, 5, 1.0f);
        DOScale(t, 2.0f, 1.0f);
        targets.push_back(t);
    }
    Step();
    const float killedAt = targets[0]->position().x;
    for (size_t i = 0; i < targets.size(); i += 2) EXPECT_EQ(DOTween::Kill(targets[i]), 2);
    Step();  // the killed tweens go back to the pool and leave the table
    for (size_t i = 0; i < targets.size(); ++i) {
        ASSERT_EQ(DOTween::IsTweening(targets[i]), i % 2 == 1) << "target " << i;
        if (i % 2 == 0) {
            EXPECT_EQ(DOTween::Kill(targets[i]), 0);
        }
    }
    float before = targets[1]->position().x;
    Step();
    EXPECT_GT(targets[1]->position().x, before) << "the others still run";
    EXPECT_EQ(targets[0]->position().x, killedAt) << "a killed one stays where it was";
    for (size_t i = 1; i < targets.size(); i += 2) EXPECT_EQ(DOTween::Kill(targets[i]), 2);
    EXPECT_EQ(DOTween::TotalPlayingTweens(), 0);
}

TEST_F(KillByTargetTest, ARetargetedTweenGoesWithItsNewTargetInCreationOrder) {
    Transform* a = GameObject::Create("A")->transform();
    Transform* b = GameObject::Create("B")->transform();
    std::vector<std::string> killed;
    Tween first = DOMoveX(a, 5, 1.0f).OnKill([&] { killed.push_back("first"); });
    DOMoveY(b, 5, 1.0f).OnKill([&] { killed.push_back("second"); });
    first.SetTarget(b);
    EXPECT_FALSE(DOTween::IsTweening(a));
    EXPECT_EQ(DOTween::Kill(a), 0);
    EXPECT_EQ(DOTween::Kill(b), 2);
    EXPECT_EQ(killed, (std::vector<std::string>{"first", "second"}));
}

// A tween made by an OnKill of Kill(target) on that same target is not part of that kill.
TEST_F(KillByTargetTest, ATweenMadeWhileKillingItsTargetLivesOn) {
    Transform* t = GameObject::Create("Thing")->transform();
    DOMoveX(t, 5, 1.0f).OnKill([t] { DOMoveY(t, 5, 1.0f); });
    EXPECT_EQ(DOTween::Kill(t), 1);
    EXPECT_TRUE(DOTween::IsTweening(t));
    EXPECT_EQ(DOTween::Kill(t), 1);
}

}  // namespace
