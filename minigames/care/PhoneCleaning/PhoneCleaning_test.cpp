// The phone cleaned with the finger: wipe, dry, lift the fluff, lay the protector on, peel its cover and
// push the bubbles out; and the moves that must not count.
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Slider.h"
#include "minigames/care/PhoneCleaning/CleaningPatch.h"
#include "minigames/care/PhoneCleaning/PhoneCleaningController.h"
#include "minigames/care/PhoneCleaning/ScreenProtector.h"
#include "tests/support/LevelFixture.h"
#include "ui/PausePopup.h"

namespace {

using namespace Games::PhoneCleaning;
using engine::Vector2;
using engine::Vector3;

constexpr int kLevel = 6;
// Same value as in the scene, where it is local to the file; if they drift apart the wipes miss
// their rows.
constexpr float kToolLift = 0.8f;
const Vector3 kScreen{0, 1.2f, 0};
const Vector3 kAside{3.6f, -3.0f, 0};  // beside the phone, where a used tool is left

// Plays the level through finger gestures instead of calling the handlers. The helpers build on
// each other: Open leads to step 1, CleanScreen to 4, LayProtector to 5 and a full PeelTo to 7,
// where PushRight works.
class PhoneCleaningTest : public testing_support::LevelFixture {
protected:
    // A failed ASSERT leaves only this helper, not the test that called it; the test then goes on
    // with what was set so far.
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevel));
        controller = engine::FindObjectOfType<PhoneCleaningController>();
        protector = engine::FindObjectOfType<ScreenProtector>();
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(protector, nullptr);
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
    }
    static int CurrentStep() { return CleaningController::CurrentStep(); }
    static Vector3 Pos(engine::Component* c) { return c->transform()->position(); }

    // A zigzag over the whole screen: 16 rows from y -3.4 to 5.6. Even rows run left to right and
    // odd ones back, so each begins on the side where the last ended. The rows are 0.6 apart and
    // the brushes have a radius of 0.8, so neighbouring strokes overlap and leave no gap.
    static std::vector<Vector3> Screen() {
        std::vector<Vector3> path;
        int i = 0;
        for (float y = kScreen.y - 4.6f; y <= kScreen.y + 4.6f; y += 0.6f, ++i) {
            path.push_back({i % 2 ? 2.5f : -2.5f, y, 0});
            path.push_back({i % 2 ? -2.5f : 2.5f, y, 0});
        }
        return path;
    }
    // Picks the tool up, wipes its tip along `path` and lets go beside the phone (the tools stay put).
    void Use(engine::Component* tool, const std::vector<Vector3>& path, int frames = 240) {
        // The tool rides this far above the finger, so the finger runs 0.8 below each point that
        // is to be wiped.
        const Vector3 lift{0, kToolLift, 0};
        finger.Press(Pos(tool));
        finger.MoveTo(path.front() - lift, 10);
        std::vector<Vector3> fingerPath;
        for (const Vector3& p : path) fingerPath.push_back(p - lift);
        finger.DragAlong(fingerPath, frames);
        finger.MoveTo(kAside - lift, 10);
        finger.Release();
        // Longer than the 0.5 s fade that a finished tool's release starts.
        StepSeconds(0.6, true);
    }
    // The step after each tool is checked at once, so a failure names the tool that did not
    // finish.
    void CleanScreen() {
        Use(controller->_wetTissue.get(), Screen());
        ASSERT_EQ(CurrentStep(), 2);
        Use(controller->_dryTissue.get(), Screen());
        ASSERT_EQ(CurrentStep(), 3);
        Use(controller->_cleaningPatch.get(), Screen());
        ASSERT_EQ(CurrentStep(), 4);
    }
    // The default spot is the slot's centre. It drags from wherever the protector lies now, so it
    // can be called again after a refused try.
    void LayProtector(Vector3 at = kScreen) {
        finger.Drag(Pos(protector), at, 20);
        StepSeconds(0.3, true);
    }
    // The tab is inactive until the protector is laid on, hence the search with true; the name
    // keeps other sliders out.
    static engine::Slider* Peel() {
        for (auto* s : engine::FindObjectsOfType<engine::Slider>(true))
            if (s->gameObject()->name() == "Peel") return s;
        return nullptr;
    }
    // The shift dx is added after the conversion, so it is in screen pixels.
    Vector2 OnScreen(engine::Component* ui, float dx = 0) const {
        auto* canvas = ui->GetComponentInParent<engine::Canvas>();
        return canvas->WorldToScreen(ui->transform()->position()) + Vector2{dx, 0};
    }
    // Drags the peel tab from its left end to `share` of its length.
    void PeelTo(float share) {
        engine::Slider* peel = Peel();
        ASSERT_NE(peel, nullptr);
        auto* rt = peel->GetComponent<engine::RectTransform>();
        const float w = rt->rect().width;  // canvas units are screen pixels here
        finger.PressScreen(OnScreen(peel, -0.45f * w));
        // Measured from the tab's middle. With a width of 460 the press is at -207; a share of 0.6
        // ends at 46. A full pull aims at 276, which is 46 beyond the right end at 230, so that
        // the slider really gets to 1.0: the cover comes off at nothing less.
        finger.MoveToScreen(OnScreen(peel, (share - 0.5f + (share >= 1 ? 0.1f : 0.0f)) * w), 20);
        finger.Release();
        Step(2);
    }
    std::vector<engine::GameObject*> Bubbles() const {
        std::vector<engine::GameObject*> out;
        for (auto& b : protector->_bubbles) out.push_back(b.get());
        return out;
    }
    // The finger goes to the bubble's left and sweeps slowly right, off the screen area.
    void PushRight(engine::GameObject* bubble) {
        // The press is 0.4 from the bubble's centre, within the controller's check radius of 0.5.
        // The sweep ends at x 4.2, well past the 2.85 where the bubble is out, and takes 120
        // frames because a fast finger would run ahead of a bubble that moves at its own speed.
        Vector3 b = bubble->transform()->position();
        finger.Press(b + Vector3{-0.4f, 0, 0});
        finger.MoveTo(Vector3{4.2f, b.y, 0}, 120);
        finger.Release();
        Step();
    }

    PhoneCleaningController* controller = nullptr;
    ScreenProtector* protector = nullptr;
};

TEST_F(PhoneCleaningTest, PlayedToItsWin) {
    Open();
    EXPECT_EQ(controller->_maxStep, 7);
    // The push sound restarts while bubbles move and nothing else stops it: it must not loop.
    auto* push = controller->GetComponent<engine::AudioSource>();
    ASSERT_NE(push, nullptr);
    EXPECT_FALSE(push->loop);
    EXPECT_NE(push->clip(), nullptr);
    Screenshot("phone_start");
    CleanScreen();
    EXPECT_TRUE(controller->_catHand->activeSelf()) << "the paw shows once the fluff is gone";
    LayProtector();
    ASSERT_TRUE(protector->IsHolded());
    EXPECT_EQ(CurrentStep(), 5);
    Screenshot("phone_film");
    PeelTo(0.6f);
    EXPECT_EQ(CurrentStep(), 6) << "half way";
    // This pull begins at the left end again. Passing the half a second time must not close
    // another step, or the count would not be 7 here.
    PeelTo(1.0f);
    EXPECT_EQ(CurrentStep(), 7) << "peeled";
    for (engine::GameObject* b : Bubbles()) {
        EXPECT_TRUE(b->activeSelf());
        PushRight(b);
    }
    EXPECT_TRUE(controller->_final->activeSelf());
    ExpectWin();
    Screenshot("phone_win");
    EXPECT_EQ(SavedStars(kLevel), 3);
    ExpectNoErrors();
}

// The protector picks only in its own step: laid on early it would have skipped the tissues.
TEST_F(PhoneCleaningTest, TheProtectorCannotBeTakenBeforeItsStep) {
    Open();
    const Vector3 start = Pos(protector);
    LayProtector();
    EXPECT_FALSE(protector->IsHolded());
    EXPECT_NEAR(Pos(protector).y, start.y, 0.01f) << "it did not move";
    EXPECT_EQ(CurrentStep(), 1);
}

TEST_F(PhoneCleaningTest, TheProtectorLiesOnOnlyOverTheSlotAlone) {
    Open();
    CleanScreen();
    // The first spot puts the card over y 1.8 to 5.0, touching the slot, which ends at 2.2, and
    // the lens, which begins at 4.5: two hits. The second covers x -5.1 to -1.9 and touches
    // neither.
    struct Case {
        const char* where;
        Vector3 at;
    } cases[] = {{"over the slot and the front camera", kScreen + Vector3{0, 2.2f, 0}},
                 {"beside the phone", {-3.5f, -3.0f, 0}}};
    for (const Case& c : cases) {
        LayProtector(c.at);
        EXPECT_FALSE(protector->IsHolded()) << c.where;
        EXPECT_EQ(CurrentStep(), 4) << c.where;
    }
    LayProtector();
    EXPECT_TRUE(protector->IsHolded());
    EXPECT_EQ(CurrentStep(), 5);
}

TEST_F(PhoneCleaningTest, AWrongToolOrAHalfWipeKeepsTheStep) {
    Open();
    // All three run in one level, one after the other, and each must leave it in step 1. The last
    // is a single stroke at y 3.2 with the right tool, too little to finish it.
    struct Case {
        const char* what;
        engine::Component* tool;
        std::vector<Vector3> path;
    } cases[] = {
        {"the dry tissue first", controller->_dryTissue.get(), Screen()},
        {"the patch first", controller->_cleaningPatch.get(), Screen()},
        {"the wet tissue over the top half",
         controller->_wetTissue.get(),
         {kScreen + Vector3{-2.5f, 2, 0}, kScreen + Vector3{2.5f, 2, 0}}},
    };
    for (const Case& c : cases) {
        Use(c.tool, c.path);
        EXPECT_EQ(CurrentStep(), 1) << c.what;
    }
    // Left where they were let go.
    EXPECT_NEAR(Pos(controller->_dryTissue.get()).x, kAside.x, 0.2f);
}

TEST_F(PhoneCleaningTest, BubblesMoveOnlyWhileTheFingerMovesOverThem) {
    Open();
    CleanScreen();
    LayProtector();
    // One pull over both marks closes two steps, from 5 to 7.
    PeelTo(1.0f);
    ASSERT_EQ(CurrentStep(), 7);
    engine::GameObject* bubble = Bubbles()[0];
    const Vector3 start = bubble->transform()->position();
    // Pressed on it and held still: nothing moves.
    finger.Press(start);
    finger.Hold(30);
    EXPECT_NEAR((bubble->transform()->position() - start).magnitude(), 0, 1e-4f);
    // Moving far from it: nothing moves either.
    finger.MoveTo(start + Vector3{0, -2.5f, 0}, 10);
    finger.MoveTo(start + Vector3{2.5f, -2.5f, 0}, 30);
    finger.Release();
    // The finger starts on the bubble and still pushes it in the first frames, until it is more
    // than 0.85 away (check radius 0.5 plus bubble radius 0.35). The tolerance of 0.2 covers that
    // nudge.
    EXPECT_NEAR((bubble->transform()->position() - start).magnitude(), 0, 0.2f) << "pushed from afar";
    // A push moves it by the push speed, not by the finger's.
    PushRight(bubble);
    EXPECT_GT(bubble->transform()->position().x, start.x + 1.0f);
    EXPECT_FALSE(controller->_final->activeSelf()) << "two bubbles are still in";
}

// The pause popup lies over the phone: a finger moving over a bubble then pushes nothing.
TEST_F(PhoneCleaningTest, APausedLevelPushesNoBubble) {
    Open();
    CleanScreen();
    LayProtector();
    PeelTo(1.0f);
    TapUI(panel()->_backButton.get());
    Step();
    ASSERT_EQ(state(), GameState::Pausing);
    engine::GameObject* bubble = Bubbles()[1];
    const Vector3 start = bubble->transform()->position();
    // Starts as near to the bubble as PushRight does, so it would push in a running level. The
    // push after resuming proves that the bubble could be moved all along.
    finger.Press(start + Vector3{-0.4f, 0, 0});
    finger.MoveTo(start + Vector3{3.0f, 0, 0}, 60);
    finger.Release();
    EXPECT_NEAR((bubble->transform()->position() - start).magnitude(), 0, 1e-4f);
    TapUI(dynamic_cast<PausePopup*>(panel()->_pausePopup.get())->_closeButton.get());
    StepSeconds(0.5);
    ASSERT_EQ(state(), GameState::Playing);
    PushRight(bubble);
    EXPECT_GT(bubble->transform()->position().x, start.x + 1.0f) << "pushes again once resumed";
}

TEST_F(PhoneCleaningTest, PushingStopsWhenTheLastBubbleIsOut) {
    Open();
    CleanScreen();
    LayProtector();
    PeelTo(1.0f);
    std::vector<engine::GameObject*> bubbles = Bubbles();
    PushRight(bubbles[0]);
    PushRight(bubbles[1]);
    engine::GameObject* last = bubbles[2];
    Vector3 b = last->transform()->position();
    finger.Press(b + Vector3{-0.4f, 0, 0});
    // The finger stays down after the last bubble is out, so the way back over it is part of the
    // same drag.
    finger.MoveTo(Vector3{4.6f, b.y, 0}, 160);
    ASSERT_TRUE(controller->_final->activeSelf());
    const float out = last->transform()->position().x;
    // The area's edge, the bubble's radius and a slack of 0.15 for the last steps: 3.0 in all.
    EXPECT_LT(out, 2.5f + 0.35f + 0.15f) << "it stopped right as it left the area";
    finger.MoveTo(Vector3{-4.0f, b.y, 0}, 60);
    finger.Release();
    EXPECT_NEAR(last->transform()->position().x, out, 1e-4f) << "no push after the last one was out";
    ExpectWin();
}

TEST_F(PhoneCleaningTest, AWrongMaxStepIsReportedAndSetToSeven) {
    // A scene with nothing but the controller: its references stay empty, and _maxStep is already
    // wrong when Start runs. That brings out both messages.
    ASSERT_TRUE(LoadLevel(kLevel, [] {
        LevelScene::Create();
        auto* c =
            engine::GameObject::Create("PhoneCleaningController")->AddComponent<PhoneCleaningController>();
        c->_maxStep = 9;
    }));
    FirstTouch();
    ExpectLog("PhoneCleaning: _maxStep 9 is not 7; 7 used");
    ExpectLog("PhoneCleaning: _wetTissue is not set");
    EXPECT_EQ(engine::FindObjectOfType<PhoneCleaningController>()->_maxStep, 7);
}

}  // namespace
