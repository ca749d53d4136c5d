/*
 * Plays animations on track 0 of a skeleton and checks names, queue, time and the order of
 * completions. SetUp builds a skeleton with a 1 s and two 0.5 s animations and a listener that
 * logs completions into a list the tests compare. Frames last 1/60 s, and the step counts stop
 * just short of an expected change and then just past it, which pins down when it happens.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class SkeletonAnimationTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto data = SkeletonData::Create("pet");
        data->AddAnimation("idle", 1.0f).AddAnimation("happy", 0.5f).AddAnimation("angry", 0.5f);
        skeleton = GameObject::Create("Pet")->AddComponent<SkeletonAnimation>();
        skeleton->skeletonData = data;
        // Empty entries have no name, so they are logged under a marker of their own.
        skeleton->OnComplete.Add(
            [this](const TrackEntry& e) { completed.push_back(e.isEmpty() ? "<empty>" : e.name); });
        // No track exists yet, so this frame uses up no animation time and the tests count from
        // their own first call.
        Step();
    }
    SkeletonAnimation* skeleton = nullptr;
    std::vector<std::string> completed;
};

TEST_F(SkeletonAnimationTest, OnceThenQueuedLoopPlaysInOrderWithCompletions) {
    skeleton->SetAnimation(0, "angry", false);
    skeleton->AddAnimation(0, "idle", true, 0.0f);
    EXPECT_EQ(skeleton->currentName(), "angry");
    EXPECT_EQ(skeleton->queuedNames(), std::vector<std::string>{"idle"});

    // angry lasts 30 frames: 29 leave it running, and 31 in all end it and start idle.
    Step(29);
    EXPECT_EQ(skeleton->currentName(), "angry");
    EXPECT_TRUE(completed.empty());
    Step(2);
    EXPECT_EQ(skeleton->currentName(), "idle");
    EXPECT_TRUE(skeleton->queuedNames().empty());
    EXPECT_EQ(completed, std::vector<std::string>{"angry"});

    // The loop goes on, completing once per second.
    StepSeconds(2.0);
    EXPECT_EQ(skeleton->currentName(), "idle");
    EXPECT_EQ(completed, (std::vector<std::string>{"angry", "idle", "idle"}));
}

TEST_F(SkeletonAnimationTest, QueuedAfterALoopStartsAtTheEndOfTheCurrentLoopPlusDelay) {
    skeleton->SetAnimation(0, "idle", true);
    Step(15);  // a quarter into the loop
    skeleton->AddAnimation(0, "happy", true, 0.5f);
    Step(44);  // 0.98 s: the loop has not ended
    EXPECT_EQ(skeleton->currentName(), "idle");
    Step(30);  // past the loop end (1 s) but not the delay (1.5 s)
    EXPECT_EQ(skeleton->currentName(), "idle");
    // The finished loop is held during the delay instead of running on, so idle completes just
    // once.
    EXPECT_EQ(completed, std::vector<std::string>{"idle"});
    // This makes 91 frames in all, one past the 90 that the 1 s loop and the 0.5 s delay take.
    Step(2);
    EXPECT_EQ(skeleton->currentName(), "happy");
}

TEST_F(SkeletonAnimationTest, SetAnimationReplacesAtOnceAndDropsTheQueue) {
    skeleton->SetAnimation(0, "angry", false);
    skeleton->AddAnimation(0, "idle", true);
    Step(10);
    skeleton->SetAnimation(0, "happy", true);
    EXPECT_EQ(skeleton->currentName(), "happy");
    EXPECT_TRUE(skeleton->queuedNames().empty());
    EXPECT_FLOAT_EQ(skeleton->GetCurrent(0)->trackTime, 0.0f);
    // An entry that is replaced before its end raises no completion.
    EXPECT_TRUE(completed.empty());
}

TEST_F(SkeletonAnimationTest, EmptyAnimationReturnsToSetupPoseAfterTheMix) {
    skeleton->SetAnimation(0, "idle", true);
    skeleton->AddEmptyAnimation(0, 0.0f, 0.0f);
    // The loop ends at about frame 60 and the zero mix finishes in the same update; the extra
    // frame leaves room for rounding.
    Step(61);
    // The loop ended, the empty entry took over and its zero mix is done: nothing plays.
    EXPECT_EQ(skeleton->GetCurrent(0), nullptr);
    EXPECT_EQ(completed, (std::vector<std::string>{"idle", "<empty>"}));

    skeleton->AddEmptyAnimation(0, 0.25f, 0.0f);  // on an idle track: starts now, ends after the mix
    ASSERT_NE(skeleton->GetCurrent(0), nullptr);
    EXPECT_TRUE(skeleton->GetCurrent(0)->isEmpty());
    // The mix of 0.25 s takes 15 frames.
    Step(16);
    EXPECT_EQ(skeleton->GetCurrent(0), nullptr);
}

TEST_F(SkeletonAnimationTest, TimeRunsOnScaledTimeTimesTheSkeletonTimeScale) {
    skeleton->timeScale = 0.5f;
    skeleton->SetAnimation(0, "happy", false);  // 0.5 s, so 1 s of game time
    // At half speed the end falls on frame 60, between the 58 stepped here and the 61 reached
    // below.
    Step(58);
    EXPECT_TRUE(completed.empty());
    Step(3);
    EXPECT_EQ(completed, std::vector<std::string>{"happy"});

    skeleton->SetAnimation(0, "happy", false);
    engine().SetTimeScale(0);
    Step(120);
    EXPECT_EQ(completed.size(), 1u);
    EXPECT_FLOAT_EQ(skeleton->GetCurrent(0)->trackTime, 0.0f);
}

TEST_F(SkeletonAnimationTest, UnknownNameIsLoggedAndKeepsWhatPlays) {
    skeleton->SetAnimation(0, "idle", true);
    skeleton->SetAnimation(0, "Swim", true);
    // The failed lookup stops both calls before they touch the track, so neither the loop nor the
    // empty queue changes.
    skeleton->AddAnimation(0, "Swim", true);
    EXPECT_EQ(skeleton->currentName(), "idle");
    EXPECT_TRUE(skeleton->queuedNames().empty());
    ExpectLog("Animation not found: Swim");
}

}  // namespace
