// The nesting-doll level played with the finger: each doll let fall over the open one below, and the
// rules of judging a doll at the edges.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "minigames/cooking-and-puzzles/DollPuzzle/DollPuzzleScene.h"
#include "minigames/cooking-and-puzzles/DollPuzzle/DollPuzzleController.h"
#include "tests/support/LevelFixture.h"

namespace Games::DollPuzzle {
namespace {

using namespace engine;

constexpr int kLevelId = 36;

class DollPuzzleTest : public testing_support::LevelFixture {
protected:
    void Load() {
        ASSERT_TRUE(LoadLevel(kLevelId));
        controller = dynamic_cast<DollPuzzleController*>(level());
        ASSERT_NE(controller, nullptr);
        FirstTouch();
    }
    bool WaitReady() {
        return StepUntil([this] { return controller->IsReady() && controller->Current(); }, 1200);
    }
    // Waits until the hanging doll is over `x` and touches the screen: it falls.
    bool DropOver(float x) {
        if (!WaitReady()) return false;
        if (!StepUntil([&] { return std::fabs(controller->Current()->transform()->position().x - x) < 0.045f; },
                       600))
            return false;
        finger.Press(Vector3{0, 0, 0});
        finger.Release();
        return !controller->Current();
    }

    Transform* Hand(size_t i) const { return controller->_hands[i].get(); }
    // The open doll the next one falls into: the biggest until one is fitted.
    Doll* OpenDoll() const {
        Doll* open = controller->_firstDoll.get();
        for (DynamicDoll* d : FindObjectsOfType<DynamicDoll>())
            if (d->IsPlaced() && d->Level() > open->Level()) open = d;
        return open;
    }

    DollPuzzleController* controller = nullptr;
};

TEST_F(DollPuzzleTest, PlayedToItsWin) {
    Load();
    StepSeconds(0.2, true);
    Screenshot("Doll_start");
    for (int level = 1; level <= DollPuzzleController::kLastLevel; ++level) {
        ASSERT_TRUE(DropOver(0)) << "doll " << level;
        if (level == 3) {
            StepSeconds(0.5, true);
            Screenshot("Doll_falling");
        }
        if (level < DollPuzzleController::kLastLevel) {
            ASSERT_TRUE(StepUntil([&] { return controller->FittedCount() == static_cast<size_t>(level + 1); }, 900))
                << "doll " << level << " was not fitted";
        }
    }
    ExpectWin(2000);
    Screenshot("Doll_win");
    EXPECT_EQ(SavedStars(kLevelId), 3);
    ExpectNoErrors();
}

// A doll at rest in the opening is judged by how upright it stands; one still moving is not judged yet.
TEST_F(DollPuzzleTest, ADollAtRestInTheOpeningIsFittedOnlyWhenUpright) {
    struct Case {
        float tilt;  // degrees
        Vector2 velocity;
        bool fitted;
    } cases[] = {{0, {}, true}, {20, {}, true}, {30, {}, false}, {0, {0.3f, 0}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tilt " << c.tilt << ", moving " << c.velocity.x);
        TearDown();
        SetUp();
        Load();
        ASSERT_TRUE(WaitReady());
        // Set-up: the hanging doll is taken off the hand and stood in the biggest doll's opening.
        DynamicDoll* doll = controller->Current();
        doll->transform()->SetParent(nullptr, true);
        doll->transform()->SetPosition({0, OpenDoll()->transform()->position().y + 0.2f, 0});
        doll->transform()->SetEulerAngles({0, 0, c.tilt});
        doll->Body()->SetVelocity(c.velocity);
        Step(10);
        EXPECT_EQ(doll->IsPlaced(), c.fitted);
        EXPECT_EQ(doll->IsGrounded(), !c.fitted && c.velocity.x == 0) << "a miss is judged at rest";
        if (c.velocity.x != 0) {
            doll->Body()->SetVelocity({});
            Step(10);
            EXPECT_TRUE(doll->IsPlaced()) << "judged once at rest";
        }
    }
}

TEST_F(DollPuzzleTest, AMissOnTheFloorIsCarriedOffAndTheSameDollComesAgain) {
    Load();
    ASSERT_TRUE(DropOver(3.55f));  // clear of the big doll and of the bush
    DynamicDoll* missed = FindObjectsOfType<DynamicDoll>().front();
    bool grounded = StepUntil([&] { return missed->IsGrounded(); }, 300);
    ASSERT_TRUE(grounded);
    EXPECT_FALSE(missed->IsPlaced());
    const float rightEdge = -controller->Limit().x;
    StepSeconds(2.8, true);
    EXPECT_NEAR(Hand(1)->position().x, rightEdge, 1e-3f) << "it lies still three seconds first";
    ASSERT_TRUE(StepUntil([&] { return Hand(1)->position().x < rightEdge - 0.1f; }, 120)) << "the right hand comes";
    ASSERT_TRUE(StepUntil([&] { return !ObjectPool::IsSpawned(missed->gameObject()); }, 120));
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(controller->Current()->Level(), 1) << "the same doll again";
    EXPECT_EQ(controller->FittedCount(), 1u);
}

TEST_F(DollPuzzleTest, ADollFallenIntoAHidingZoneComesAgainWithoutAHand) {
    Load();
    ASSERT_TRUE(DropOver(4.6f));
    DynamicDoll* hidden = FindObjectsOfType<DynamicDoll>().front();
    ASSERT_TRUE(StepUntil([&] { return hidden->IsGrounded(); }, 300));
    ASSERT_TRUE(StepUntil([&] { return !ObjectPool::IsSpawned(hidden->gameObject()); }, 300));
    EXPECT_NEAR(Hand(1)->position().x, -controller->Limit().x, 1e-3f) << "no hand came";
    ASSERT_TRUE(WaitReady());
    EXPECT_EQ(controller->Current()->Level(), 1);
}

TEST_F(DollPuzzleTest, TheFirstTopHalfIsLiftedAtOnceAndLaterOnesAfterASecond) {
    Load();
    const float rightEdge = -controller->Limit().x;
    ASSERT_TRUE(StepUntil([&] { return controller->FittedCount() == 1; }, 300));
    Step(6);
    EXPECT_LT(Hand(1)->position().x, rightEdge - 0.05f) << "the biggest doll's hand starts at once";
    ASSERT_TRUE(DropOver(0));
    ASSERT_TRUE(StepUntil([&] { return controller->FittedCount() == 2; }, 600));
    StepSeconds(0.9, true);
    EXPECT_NEAR(Hand(1)->position().x, rightEdge, 1e-3f);
    StepSeconds(0.3, true);
    EXPECT_LT(Hand(1)->position().x, rightEdge - 0.05f);
}

// A finger held down while the doll is still being lowered lets it fall only once the hand sways.
TEST_F(DollPuzzleTest, ADollFallsOnlyOnceTheTopHandSways) {
    Load();
    ASSERT_TRUE(StepUntil([&] { return controller->Current() != nullptr; }, 600));
    ASSERT_FALSE(controller->IsReady());
    finger.Press(Vector3{0, 0, 0});
    DynamicDoll* doll = controller->Current();
    while (!controller->IsReady() && controller->Current()) {
        EXPECT_EQ(doll->transform()->parent(), Hand(2)) << "still hanging";
        finger.Hold();
    }
    finger.Hold(2);
    EXPECT_EQ(controller->Current(), nullptr) << "the held finger lets it go as soon as it may";
    EXPECT_EQ(doll->Body()->bodyType(), RigidbodyType2D::Dynamic);
    finger.Release();
}

TEST_F(DollPuzzleTest, ATouchOnAButtonDoesNotDropTheDoll) {
    Load();
    ASSERT_TRUE(WaitReady());
    finger.PressScreen(panel()->_hintButton->GetComponentInParent<Canvas>()->WorldToScreen(
        panel()->_hintButton->transform()->position()));
    finger.Hold(3);
    EXPECT_NE(controller->Current(), nullptr);
    finger.Release();
    EXPECT_NE(controller->Current(), nullptr) << "nor as it lifts";
    StepSeconds(0.5, true);
    gameManager->UpdateState(GameState::Playing);  // whatever the button opened, play goes on

    // Paused, a touch on the pause popup lets nothing fall either.
    TapUI(panel()->_backButton.get());
    Step(5);
    ASSERT_EQ(state(), GameState::Pausing);
    finger.Press(Vector3{0, 0, 0});
    finger.Hold(3);
    EXPECT_NE(controller->Current(), nullptr) << "the popup takes the touch";
    finger.Release();
}

// A scene with too few falling dolls says so, plays the ones it has and stops there without a crash.
TEST_F(DollPuzzleTest, TooFewDollsAreLoggedAndTheLevelPlaysWhatItHas) {
    ASSERT_TRUE(LoadLevel(kLevelId, [] {
        BuildDollPuzzleScene();
        FindObjectOfType<DollPuzzleController>()->_dollPrefabs.resize(2);
    }));
    controller = dynamic_cast<DollPuzzleController*>(level());
    FirstTouch();
    ExpectLog("DollPuzzle: _dollPrefabs holds 2 dolls, needs 6");
    for (int level = 1; level <= 2; ++level) {
        ASSERT_TRUE(DropOver(0));
        ASSERT_TRUE(StepUntil([&] { return controller->FittedCount() == static_cast<size_t>(level + 1); }, 900));
    }
    StepSeconds(4.0, true);
    ExpectLog("DollPuzzle: no doll to spawn for level 3");
    EXPECT_FALSE(game()->IsFinished());
}

}  // namespace
}  // namespace Games::DollPuzzle
