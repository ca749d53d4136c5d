// The clean ear level played with the finger on its own scene, step by step, and its rules at the edges.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "kit/Item.h"
#include "minigames/care/CleanEar/CleanEarController.h"
#include "minigames/care/CleanEar/CleanEarScene.h"
#include "minigames/care/CleanEar/CottonBudClean.h"
#include "tests/support/LevelFixture.h"
#include "ui/PausePopup.h"

namespace Games::CleanEar {
namespace {

using namespace engine;

// Used both to load the level and to read back its saved stars after the win.
constexpr int kLevelId = 31;

// The helpers below each do one task of the level through finger input, and PlayTo chains them.
// Tests that reach a step this way exercise the same drags and waits a player would cause, with no
// step set by hand.
class CleanEarTest : public testing_support::LevelFixture {
protected:
    // Returns void because gtest's ASSERT macros need that. The first touch and two frames come
    // after the cast, so a test starts on a level that is already running.
    void Load() {
        ASSERT_TRUE(LoadLevel(kLevelId));
        controller = dynamic_cast<CleanEarController*>(level());
        ASSERT_NE(controller, nullptr);
        FirstTouch();
        Step(2);
    }
    int CurrentStep() const { return CleaningController::CurrentStep(); }
    static Vector3 Pos(const Component* c) { return c->transform()->position(); }
    // Looks up by name in a fixed order, so index 0 is Earring1 whatever order FindObjectsOfType
    // gives.
    std::vector<Common::Item*> Earrings() const {
        std::vector<Common::Item*> items;
        for (const char* name : {"Earring1", "Earring2"})
            for (Common::Item* item : FindObjectsOfType<Common::Item>(true))
                if (item->gameObject()->name() == name) items.push_back(item);
        return items;
    }

    // Picks the tool up in the tray, carries its working point along `path` and lets go there.
    void Use(Common::DraggableTool* tool, const std::vector<Vector3>& path, int frames = 60,
             double settle = 0.5) {
        // The path holds points for the tool's working tip, not for the finger; kToolLift is
        // handed on so the finger stays 0.8 below them.
        CarryAlong(tool, path, kToolLift, frames);
        finger.Release();
        StepSeconds(settle, true);
    }
    // The gap is the distance between rows: tests pass a larger one, such as 0.8, when a quick
    // wipe matters more than a dense one.
    std::vector<Vector3> Over(const Ref<::PaintableTexture>& layer, float gap = 0.3f) const {
        const Texture2D& art = *layer->Paintable()->baseTexture;
        return Rows(Pos(layer.get()), art.width() / 20.0f, art.height() / 20.0f, gap);
    }
    // Waits for exactly this step, counting 60 frames to a second: the default 4 seconds gives up
    // after 240 frames.
    bool WaitForStep(int step, double seconds = 4.0) {
        return StepUntil([&] { return CurrentStep() == step; }, static_cast<int>(seconds * 60));
    }

    // The tasks as a player does them.
    void EarringsIn() {
        for (Common::Item* e : Earrings()) {
            finger.Drag(Pos(e), Pos(controller->_earringBox.get()), 10);
            StepSeconds(0.4, true);
        }
        ASSERT_TRUE(WaitForStep(2)) << "the full box closes and slides away";
        StepSeconds(1.7);  // the tools slide in a second later
    }
    void Shave() { Use(controller->_knifeTool.get(), Over(controller->_hairTexture), 160); }
    void WipeDirt() { Use(controller->_cottonBudClean.get(), Over(controller->_dirtTexture, 0.25f), 200); }
    // The step changes about two seconds after the release, and Use settles for only half a
    // second, so the wait has to cover the rest.
    void Ointment() {
        Use(controller->_cottonBudMedicine.get(), Over(controller->_woundTexture, 0.2f), 60);
        ASSERT_TRUE(WaitForStep(5));
    }
    void ZoomIn() {
        Use(controller->_magnifyingGlass.get(), {Pos(controller->_outsideEarSR.get())}, 10);
        ASSERT_TRUE(WaitForStep(6)) << "the inside view fades in";
    }
    void Scrape() { Use(controller->_scrappleTool.get(), Over(controller->_earwaxTexture), 200); }
    void WipeEarwax() {
        Use(controller->_cottonBudClean.get(), Over(controller->_earwax2Texture, 0.25f), 260);
    }
    // Returns before the step changes, since step 9 follows about a second after the germs are
    // gone. Callers wait for it themselves.
    void CleanGerms() { Use(controller->_cottonCleaner.get(), Over(controller->_earGermTexture), 300); }
    // Plays on from the current step, so it can be called again later in a test. tasks[s - 1] is
    // the task of step s: from step 1, PlayTo(4) runs EarringsIn, Shave and WipeDirt, and a
    // following PlayTo(5) runs just Ointment.
    void PlayTo(int step) {
        using Task = void (CleanEarTest::*)();
        // A vector, not a plain array: GCC 12's bounds check misreads an index into an array of member
        // pointers.
        const std::vector<Task> tasks = {&CleanEarTest::EarringsIn, &CleanEarTest::Shave,     &CleanEarTest::WipeDirt,
                              &CleanEarTest::Ointment,   &CleanEarTest::ZoomIn,    &CleanEarTest::Scrape,
                              &CleanEarTest::WipeEarwax, &CleanEarTest::CleanGerms};
        for (int s = CurrentStep(); s < step && s <= 8; ++s) {
            (this->*tasks[s - 1])();
            // The last task is left unchecked here because its step change comes late; PlayTo(9)
            // therefore needs a WaitForStep(9) after it.
            if (s < 8) {
                ASSERT_EQ(CurrentStep(), s + 1) << "after the task of step " << s;
            }
        }
    }
    // Pulls each earring three units left of where it lies. When the box has come back, taking the
    // second one out empties it and wins the level.
    void EarringsOut() {
        for (Common::Item* e : Earrings()) {
            finger.Drag(Pos(e), Pos(e) + Vector3{-3.0f, 0.5f, 0}, 10);
            StepSeconds(0.4, true);
        }
    }

    CleanEarController* controller = nullptr;
};

TEST_F(CleanEarTest, PlayedToItsWin) {
    Load();
    Screenshot("Level31_start");
    EXPECT_EQ(controller->_maxStep, 9);
    PlayTo(8);
    ASSERT_EQ(CurrentStep(), 8);
    Screenshot("Level31_inside");
    CleanGerms();
    ASSERT_TRUE(WaitForStep(9)) << "germs left: " << controller->_earGermTexture->ChangeCounter()->Ratio();
    // Gives the box time to slide back, which takes one second by default.
    StepSeconds(1.2, true);
    EXPECT_TRUE(controller->_outside->activeSelf());
    EXPECT_FALSE(controller->_inside->activeSelf());
    EXPECT_TRUE(controller->_earringBox->IsReturned());
    EXPECT_NEAR(Pos(controller->_earringBox.get()).x, 3.4f, 1e-3f) << "the box is back";
    // Reaching step 9 is not the win; that waits for the earrings to leave the box.
    EXPECT_FALSE(game()->IsFinished());

    EarringsOut();
    ExpectWin(60);
    StepSeconds(0.5, true);
    Screenshot("Level31_win");
    EXPECT_EQ(SavedStars(kLevelId), 3);
    ExpectNoErrors();
}

// The fix: a second completed clean in the second before the view changes does not count again.
TEST_F(CleanEarTest, TheCleanerCountsOnceEvenWhenFinishedTwiceInItsSecond) {
    Load();
    PlayTo(8);
    Common::CleaningTool* cleaner = controller->_cottonCleaner.get();
    ChangeCounter* germs = controller->_earGermTexture->ChangeCounter();
    const Vector3 lift{0, kToolLift, 0};
    // Row by row until just enough is clean, a few germs left...
    std::vector<Vector3> rows = Over(controller->_earGermTexture);
    finger.Press(Pos(cleaner));
    finger.MoveTo(rows.front() - lift, 10);
    for (const Vector3& p : rows) {
        // The finger runs 0.8 below the tip: to wipe at y 2.0 it moves to y 1.2.
        finger.MoveTo(p - lift, 3);
        // Ratio is the share of germs left. Stopping at a tenth completes the clean yet leaves
        // something for the second pass, which the check after the release confirms.
        if (germs->Ratio() <= 0.1f) break;
    }
    finger.Release();
    ASSERT_GT(germs->Ratio(), 0.0f);
    ASSERT_TRUE(controller->_cleaningVfx->activeSelf()) << "the first clean was complete";
    StepSeconds(0.32, true);
    ASSERT_EQ(CurrentStep(), 8);
    // ...then straight back for the rest in wide rows, finished again well within the second.
    std::vector<Vector3> wide = Over(controller->_earGermTexture, 0.8f);
    finger.Press(Pos(cleaner));
    finger.MoveTo(wide.front() - lift, 5);
    std::vector<Vector3> path;
    for (const Vector3& p : wide) path.push_back(p - lift);
    finger.DragAlong(path, 20);
    finger.Release();
    EXPECT_FLOAT_EQ(germs->Ratio(), 0.0f);
    EXPECT_EQ(CurrentStep(), 8) << "still within the second";
    ASSERT_TRUE(WaitForStep(9));
    // Longer than the one-second wait, so a second count from the repeated clean would have shown
    // by now.
    StepSeconds(1.5);
    EXPECT_EQ(CurrentStep(), 9);
    EXPECT_FALSE(game()->IsFinished()) << "the earrings are still in the box";
    EarringsOut();
    ExpectWin(60);
}

TEST_F(CleanEarTest, EarringsInTheBoxStayThereUntilItComesBack) {
    Load();
    std::vector<Common::Item*> earrings = Earrings();
    finger.Drag(Pos(earrings[0]), Pos(controller->_earringBox.get()), 10);
    StepSeconds(0.5, true);
    ASSERT_TRUE(earrings[0]->IsHolded());
    EXPECT_FALSE(controller->_earringBox->IsClosed()) << "closes only when full";
    // Pressed in the box, it does not come up.
    finger.Press(Pos(earrings[0]));
    // The box switched off the earring's selectable when it accepted it, so the press finds
    // nothing to lift.
    EXPECT_FALSE(earrings[0]->IsSelected());
    finger.MoveTo(Pos(earrings[0]) + Vector3{-3, 0, 0}, 8);
    finger.Release();
    StepSeconds(0.5, true);
    EXPECT_TRUE(earrings[0]->IsHolded());
    EXPECT_EQ(CurrentStep(), 1);

    finger.Drag(Pos(earrings[1]), Pos(controller->_earringBox.get()), 10);
    StepSeconds(0.5, true);
    EXPECT_TRUE(controller->_earringBox->IsClosed());
    EXPECT_NEAR(Pos(controller->_earringBox.get()).x, 3.4f, 1e-3f) << "it waits before it slides";
    ASSERT_TRUE(WaitForStep(2, 2.0));
    // The step changes only once the slide has ended, so the box is already far to the right.
    EXPECT_GT(Pos(controller->_earringBox.get()).x, 9.0f);
}

TEST_F(CleanEarTest, TheReturnedBoxDoesNotSlideAwayWhenFilledAgain) {
    Load();
    PlayTo(9);
    // Needed because PlayTo does not wait after the germs.
    ASSERT_TRUE(WaitForStep(9));
    StepSeconds(1.2, true);
    EarringBox* box = controller->_earringBox.get();
    std::vector<Common::Item*> earrings = Earrings();
    // One out, and back in: full again, but it stays and stays open.
    finger.Drag(Pos(earrings[0]), Pos(earrings[0]) + Vector3{-3.0f, 0.5f, 0}, 10);
    StepSeconds(0.5, true);
    ASSERT_FALSE(earrings[0]->IsHolded());
    finger.Drag(Pos(earrings[0]), Pos(box), 10);
    // Two seconds outlast the default half-second delay and one-second slide, so a box that
    // wrongly left would be gone by the check. The other earring stayed inside throughout, so the
    // box was not emptied either.
    StepSeconds(2.0, true);
    EXPECT_TRUE(earrings[0]->IsHolded());
    EXPECT_FALSE(box->IsClosed());
    EXPECT_NEAR(Pos(box).x, 3.4f, 1e-3f);
    EXPECT_FALSE(game()->IsFinished());
    EarringsOut();
    ExpectWin(60);
}

TEST_F(CleanEarTest, TheOintmentCountsOnceAndTwoSecondsAfterItsRelease) {
    Load();
    PlayTo(4);
    Common::CleaningTool* medicine = controller->_cottonBudMedicine.get();
    // No settling time, so the two seconds are measured from the release itself.
    Use(medicine, Over(controller->_woundTexture, 0.2f), 60, 0.0);
    StepSeconds(1.8);
    EXPECT_EQ(CurrentStep(), 4) << "not yet";
    // Used again before its step has counted: nothing more.
    Use(medicine, Over(controller->_woundTexture, 0.2f), 20, 0.0);
    ASSERT_TRUE(WaitForStep(5, 1.0));
    // Leaves room for a second count to arrive two seconds after the repeated use.
    StepSeconds(2.5);
    EXPECT_EQ(CurrentStep(), 5);
    EXPECT_FLOAT_EQ(controller->_woundSR->color.a, 0.0f) << "the wound has faded";
}

TEST_F(CleanEarTest, TheGlassSnapsOnlyOntoTheEarInItsStep) {
    // The order matters: PlayTo only goes forward, and the case that zooms moves the level on to
    // step 6, so it comes last. The miss in step 5 leaves the step as it was.
    struct Case {
        const char* what;
        int step;
        Vector3 at;
        bool zooms;
    } cases[] = {
        {"on the ear before its step", 4, kEar, false},
        {"off the ear in its step", 5, {3.5f, 6.0f, 0}, false},
        {"on the ear in its step", 5, kEar, true},
    };
    Load();
    MagnifyingGlass* glass = controller->_magnifyingGlass.get();
    Vector3 tray = glass->_showPos;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayTo(c.step);
        ASSERT_EQ(CurrentStep(), c.step);
        Use(glass, {c.at}, 10, 0.6);
        EXPECT_EQ(glass->IsZoomed(), c.zooms);
        if (!c.zooms) {
            EXPECT_NEAR(Pos(glass).y, tray.y, 1e-3f) << "back in the tray";
            continue;
        }
        ASSERT_TRUE(WaitForStep(6));
        finger.Press(Pos(glass));
        EXPECT_FALSE(glass->IsSelected()) << "it cannot be picked up again";
        finger.Release();
    }
}

TEST_F(CleanEarTest, TheBudShowsWhatItPicksUpAndAFreshTipAfterAFinishedUse) {
    Load();
    PlayTo(3);
    // The cast reaches _dirtSprites, which the sprite checks below compare against.
    auto* bud = dynamic_cast<CottonBudClean*>(controller->_cottonBudClean.get());
    SpriteRenderer* r = bud->GetComponent<SpriteRenderer>();
    const Vector3 lift{0, kToolLift, 0};
    // Wide rows: one frame a corner keeps the wipe inside the first half second.
    std::vector<Vector3> rows = Over(controller->_dirtTexture, 0.5f);
    finger.Press(Pos(bud));
    finger.MoveTo(rows.front() - lift, 5);
    std::vector<Vector3> path;
    for (const Vector3& p : rows) path.push_back(p - lift);
    // Wiped well past a fifth within the first half second: the tip still looks clean...
    finger.DragAlong(path, 15);
    EXPECT_LE(bud->Progress(), 80.0f);
    EXPECT_EQ(r->sprite, bud->_dirtSprites[0]);
    // ...and shows the dirt from half a second on.
    finger.Hold(15);
    EXPECT_EQ(r->sprite, bud->_dirtSprites[1]);
    finger.Release();
    StepSeconds(0.5, true);
    // The quick wide wipe may or may not have finished the dirt, so the dense wipe runs only if
    // the step is still open.
    if (CurrentStep() == 3) WipeDirt();
    ASSERT_EQ(CurrentStep(), 4);
    EXPECT_EQ(r->sprite, bud->_dirtSprites[0]) << "a fresh tip";
}

TEST_F(CleanEarTest, APauseMidWipeHoldsTheLevel) {
    Load();
    PlayTo(2);
    TapUI(panel()->_backButton.get());
    Step();
    ASSERT_EQ(state(), GameState::Pausing);
    Common::CleaningTool* knife = controller->_knifeTool.get();
    finger.Press(Pos(knife));
    EXPECT_FALSE(knife->IsSelected()) << "no tool comes up under the pause";
    finger.Release();
    TapUI(dynamic_cast<PausePopup*>(panel()->_pausePopup.get())->_closeButton.get());
    // Lets the popup close and play resume before the knife is tried again; the shave then shows
    // that the pause left the step playable.
    StepSeconds(0.5);
    ASSERT_EQ(state(), GameState::Playing);
    Shave();
    EXPECT_EQ(CurrentStep(), 3);
}

TEST_F(CleanEarTest, AWrongStepCountIsLoggedAndTheLevelKeepsItsNine) {
    // The callback builds the scene itself and spoils the count before the level runs. Load is not
    // used because it takes no such callback.
    ASSERT_TRUE(LoadLevel(kLevelId, [] {
        BuildCleanEarScene();
        FindObjectOfType<CleanEarController>()->_maxStep = 10;
    }));
    Step(2);
    ExpectLog("CleanEar: _maxStep 10 does not match the level's 9 steps; using 9");
    EXPECT_EQ(FindObjectOfType<CleanEarController>()->_maxStep, 9);
}

}  // namespace
}  // namespace Games::CleanEar
