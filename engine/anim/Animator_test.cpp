/*
 * Drives an Animator through the engine fixture and checks the state it reports. The tests build
 * small controllers, attach them through Make, then combine direct calls such as Play and
 * SetTrigger with stepped frames. Play shows in the state info straight away, while triggers,
 * bools and state ends act only when a frame is stepped. The frame counts rest on 60 frames per
 * second, so a 0.5 s clip spans 30 frames.
 */
#include "engine/anim/Animator.h"

#include <vector>

#include "engine/core/Core.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class AnimatorTest : public testing_support::EngineFixture {
protected:
    Animator* Make(std::shared_ptr<AnimatorController> c) {
        GameObject* go = GameObject::Create("Animated");
        auto* a = go->AddComponent<Animator>();
        a->controller = std::move(c);
        return a;
    }
};

TEST_F(AnimatorTest, PlaySwitchesAtOnceAndReportsTheClipLengthWhateverTheSpeed) {
    auto c = AnimatorController::Create();
    c->AddState("Idle", 1.0f, true).AddState("Mayonnaise_Action_1", 3.0f);
    Animator* a = Make(c);
    Step();
    EXPECT_EQ(a->currentStateName(), "Idle");

    static const int kAction = Animator::StringToHash("Mayonnaise_Action_1");
    a->SetSpeed(0.5f);
    a->Play(kAction, 0, 0.0f);
    AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Mayonnaise_Action_1"));
    EXPECT_FLOAT_EQ(info.length, 3.0f);
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.0f);

    // 1.2 s of game time at speed 0.5 is 0.6 s into the 3 s clip.
    StepSeconds(1.2, true);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.2f, 0.01f);

    // Frozen game time holds it.
    engine().SetTimeScale(0);
    // Thirty running frames would add 0.5 s × 0.5 / 3 s, about 0.083, far outside the 0.01
    // tolerance.
    Step(30);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.2f, 0.01f);
}

TEST_F(AnimatorTest, StateEndIsRaisedOnceForAOnceStateAndNeverForALoop) {
    auto c = AnimatorController::Create();
    c->AddState("Loop", 0.5f, true).AddState("Once", 0.5f, false);
    Animator* a = Make(c);
    std::vector<int> ends;
    a->OnStateEnd.Add([&](int h) { ends.push_back(h); });

    Step(120);  // four loops
    EXPECT_TRUE(ends.empty());
    // 2 s over a 0.5 s clip gives about 4, because finished loops stay in the whole part; 3.5
    // leaves half a loop of slack.
    EXPECT_GT(a->GetCurrentAnimatorStateInfo().normalizedTime, 3.5f);

    // Starting halfway leaves 0.25 s, or 15 frames: 14 stay short of the end and 2 more pass it.
    a->Play("Once", 0, 0.5f);
    Step(14);
    EXPECT_TRUE(ends.empty());
    Step(2);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], Animator::StringToHash("Once"));
    Step(60);
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f);
}

TEST_F(AnimatorTest, TriggersBoolsAndStateEndsMoveBetweenStates) {
    auto c = AnimatorController::Create();
    c->AddState("Idle", 1.0f, true).AddState("Jump", 0.25f).AddState("Walk", 1.0f, true);
    c->AddTransition({.from = "Idle", .to = "Jump", .trigger = "jump"});
    c->AddTransition({.from = "Jump", .to = "Idle", .atEnd = true});
    // An unset bool reads as false, so this any-state transition stays quiet during the jump steps
    // below.
    c->AddTransition({.from = "", .to = "Walk", .boolName = "walking", .boolValue = true});
    c->AddTransition({.from = "Walk", .to = "Idle", .boolName = "walking", .boolValue = false});
    Animator* a = Make(c);

    a->SetTrigger("jump");
    EXPECT_EQ(a->currentStateName(), "Idle");  // taken at the animator's update
    Step();
    EXPECT_EQ(a->currentStateName(), "Jump");
    EXPECT_FALSE(a->GetTrigger("jump"));  // consumed
    // Jump lasts 0.25 s, or 15 frames, so 16 carry it past its end and the atEnd transition fires.
    Step(16);
    EXPECT_EQ(a->currentStateName(), "Idle");

    a->SetBool("walking", true);
    Step();
    EXPECT_EQ(a->currentStateName(), "Walk");
    Step(10);
    EXPECT_EQ(a->currentStateName(), "Walk");  // "any state" does not restart itself
    // Ten frames are about 0.167 of the 1 s clip; entering Walk again on each frame would keep
    // this near 0.
    EXPECT_GT(a->GetCurrentAnimatorStateInfo().normalizedTime, 0.1f);
    a->SetBool("walking", false);
    Step();
    EXPECT_EQ(a->currentStateName(), "Idle");

    // A trigger no transition takes stays set.
    a->SetTrigger("wave");
    Step(3);
    EXPECT_TRUE(a->GetTrigger("wave"));
}

TEST_F(AnimatorTest, UnknownStateIsLoggedAndChangesNothing) {
    auto c = AnimatorController::Create();
    c->AddState("Idle", 1.0f, true);
    Animator* a = Make(c);
    a->Play("Missing");
    EXPECT_EQ(a->currentStateName(), "Idle");
    ExpectLog("Animator: no state");
}

}  // namespace
