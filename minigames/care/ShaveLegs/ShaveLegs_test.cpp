// The leg-shaving level played with the finger on its own scene, task by task, and its rules at the edges.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/Haptics.h"
#include "engine/render/RenderSystem.h"
#include "minigames/care/ShaveLegs/ShaveLegsController.h"
#include "minigames/care/ShaveLegs/ShaveLegsScene.h"
#include "tests/support/LevelFixture.h"

namespace Games::ShaveLegs {
namespace {

using namespace engine;
using MakeupCleaning::PimpleState;

constexpr int kLevelId = 3;

// Plays the level through the finger: the helpers carry tools and socks to positions read from the
// controller's own objects, and the tests then check the step counter. A task is judged after the
// finger lets go, so the gesture helpers also run some time before they return.
class ShaveLegsTest : public testing_support::LevelFixture {
protected:
    // A failed ASSERT in a helper returns from that helper and not from the test, so if the level
    // does not load, Started is skipped and `controller` stays null.
    void Load() {
        ASSERT_TRUE(LoadLevel(kLevelId));
        Started();
    }
    // Kept apart from Load so that a test which builds its own variant of the scene can share the
    // rest of the set-up.
    void Started() {
        controller = dynamic_cast<ShaveLegsController*>(level());
        ASSERT_NE(controller, nullptr);
        FirstTouch();
        StepSeconds(0.5, true);
    }
    // The step is read from the class and not from `controller`, so it answers even while that
    // pointer is null.
    int CurrentStep() const { return CleaningController::CurrentStep(); }
    // Jumps the level to `step` without playing the tasks before it (the set-up of an edge case).
    void SkipTo(int step) {
        while (CurrentStep() < step) controller->HandleStepCompleted();
    }
    static Vector3 Pos(Component* c) { return c->transform()->position(); }

    // Picks the tool up in the tray, carries its tip along `path` and lets go there; then lets it settle.
    void Use(Common::DraggableTool* tool, const std::vector<Vector3>& path, int frames = 60) {
        // The path is meant for the tool's tip; the lift tells CarryAlong how far the finger stays
        // below it.
        CarryAlong(tool, path, kToolLift, frames);
        finger.Release();
        StepSeconds(0.6, true);
    }
    // The dirt texture marks where the leg is for the whole level: fading it out changes its alpha
    // and not its position, so later tasks can still aim by it.
    Vector3 Leg(bool right) const {
        return Pos(right ? controller->_rightDirtyTexture.get() : controller->_leftDirtyTexture.get());
    }
    // Sweeps one leg in rows; `gap` is the space between them, so a smaller gap packs the strokes
    // closer at the price of a longer path in the same 360 frames.
    void OverLeg(Common::DraggableTool* tool, bool right, float gap) {
        Use(tool, Rows(Leg(right), 3.0f, 9.6f, gap), 360);
    }
    std::vector<Vector3> PimplePath() const {
        std::vector<Vector3> path;
        for (const auto& p : controller->_pimples) path.push_back(Pos(p.get()));
        return path;
    }
    // Takes a worn sock off and drops it between the legs, away from every foot.
    void TakeOff(Common::Item* sock) {
        // The drop point is a fixed place in the world, the same for both socks, while PutOn aims
        // relative to the leg.
        finger.Drag(Pos(sock), {0, -5.4f, 0}, 15);
        StepSeconds(0.5, true);
    }
    void PutOn(Common::Item* sock, bool right) {
        // The foot lies below the middle of the leg's texture, hence the offset of -3.2 in y.
        finger.Drag(Pos(sock), Leg(right) + Vector3{0, -3.2f, 0}, 15);
        StepSeconds(0.5, true);
    }

    // The task of the current step, as a player does it.
    void DoTask() {
        // Steps 1 and 7 are the socks, 2 to 6 the right leg's tools, 8 to 12 the left leg's, 13
        // the pimples and 14 the whitening. At step 15 this does nothing, since the tests place
        // the new socks themselves.
        const int step = CurrentStep();
        Common::CleaningTool* legTools[] = {controller->_shower.get(), controller->_electricShaver.get(),
                                            controller->_shavingCream.get(), controller->_shaver.get(),
                                            controller->_machine.get()};
        // Runs parallel to legTools: entry i is the row gap for tool i, so the two arrays must
        // keep the same order and length.
        const float gaps[] = {0.8f, 0.6f, 0.8f, 0.6f, 0.6f};
        if (step == 1) {
            TakeOff(controller->_rightSockItem.get());
        } else if (step == 7) {
            TakeOff(controller->_leftSockItem.get());
        } else if (step <= 12) {
            // Both legs share one tool list: steps 2 and 8 give 0, steps 6 and 12 give 4. Step 7
            // would give 5, past the end of the arrays, so its branch has to come before this one.
            const int i = (step - 2) % 6;
            OverLeg(legTools[i], step < 7, gaps[i]);
            if (i == 4) StepSeconds(0.6, true);  // the machine's put-away
        } else if (step == 13) {
            Cream();
        } else if (step == 14) {
            Whiten();
        }
    }
    // One leg's five tool tasks, in order.
    void GroomLeg(bool right) {
        // Starts at 2 for the right leg and at 8 for the left, so the fifth task must leave the
        // level at 7 or 13.
        const int s0 = CurrentStep();
        for (int i = 1; i <= 5; ++i) {
            DoTask();
            // Checked after each tool so that a failure names the task that stalled; the printed
            // ratios show which layer was not covered far enough.
            ASSERT_EQ(CurrentStep(), s0 + i)
                << (right ? "right" : "left") << " leg, task " << i << ": dirt " << Dirt(right)->ChangeCounter()->Ratio()
                << ", hair " << Hair(right)->ChangeCounter()->Ratio() << ", foam "
                << Foam(right)->ChangeCounter()->Ratio() << ", hairs " << MachineCounter(right)->Ratio();
        }
    }
    ::PaintableTexture* Dirt(bool right) const {
        return (right ? controller->_rightDirtyTexture : controller->_leftDirtyTexture).get();
    }
    ::PaintableTexture* Hair(bool right) const {
        return (right ? controller->_rightLegHairTexture : controller->_leftLegHairTexture).get();
    }
    ::PaintableTexture* Foam(bool right) const {
        return (right ? controller->_rightLegFoamTexture : controller->_leftLegFoamTexture).get();
    }
    ChangeCounter* MachineCounter(bool right) const {
        return (right ? controller->_rightLegChangeCounter : controller->_leftLegChangeCounter).get();
    }
    // One sweep over both legs together: 7.8 wide where a single leg takes 3.0, with more frames
    // for the longer path.
    void Whiten() { Use(controller->_whiteningCream.get(), Rows(Pos(controller->_cleanLegsTexture.get()), 7.8f, 9.6f, 0.8f), 500); }

    // The pimples go on healing after the tube is put down, so the step is awaited here and not
    // expected right after the release.
    void Cream() {
        Use(controller->_pimpleCream.get(), PimplePath(), 60);
        StepUntil([this] { return CurrentStep() == 14; }, 120);
    }
    // Plays the tasks as a player does until the level stands at `step`.
    void PlayTo(int step) {
        // Going from step 1 to 15 takes 14 tasks, so 15 rounds are enough. The guard ends the loop
        // when a task fails to complete its step, and the assertion below then reports where it
        // stopped.
        for (int guard = 0; CurrentStep() < step && guard < 15; ++guard) DoTask();
        ASSERT_EQ(CurrentStep(), step);
    }
    // Counts what has been logged since the last Haptics::ClearCalls, so a caller that wants the
    // count for one gesture clears the log first.
    int HeavyHaptics() const {
        int heavy = 0;
        for (const HapticCall& c : Haptics::calls())
            heavy += c.kind == HapticCall::Kind::Preset && c.preset == HapticPreset::Heavy;
        return heavy;
    }

    // Points into the loaded scene and is set by Started; after a reload it must be fetched again,
    // which calling Load does.
    ShaveLegsController* controller = nullptr;
};

// The whole level in one run, with the step checked after each task and the visible results
// checked where they should have settled.
TEST_F(ShaveLegsTest, PlayedToItsWin) {
    Load();
    EXPECT_EQ(controller->_maxStep, 15);
    ASSERT_EQ(CurrentStep(), 1);
    Screenshot("ShaveLegs_start");

    TakeOff(controller->_rightSockItem.get());
    ASSERT_EQ(CurrentStep(), 2);
    GroomLeg(true);
    ASSERT_EQ(CurrentStep(), 7);
    EXPECT_FLOAT_EQ(Hair(true)->Paintable()->materialColor().a, 0.0f) << "the right leg's hair fades";

    TakeOff(controller->_leftSockItem.get());
    ASSERT_EQ(CurrentStep(), 8);
    GroomLeg(false);
    ASSERT_EQ(CurrentStep(), 13);
    StepSeconds(0.6, true);
    EXPECT_FALSE(controller->_machine->gameObject()->activeSelf()) << "the leg tools are put away";
    EXPECT_NEAR(Pos(controller->_pimpleCream.get()).y, controller->_pimpleCream->_showPos.y, 1e-3f);

    Cream();
    ASSERT_EQ(CurrentStep(), 14);
    for (const auto& p : controller->_pimples) EXPECT_TRUE(p->IsHealed());

    // The new socks stay hidden through the pimple and whitening tasks; reaching step 15 is what
    // shows them.
    for (const auto& s : controller->_socks) EXPECT_FALSE(s->gameObject()->activeSelf());
    Whiten();
    ASSERT_EQ(CurrentStep(), 15) << "whitened: " << controller->_cleanLegsTexture->ChangeCounter()->Ratio();
    for (const auto& s : controller->_socks) EXPECT_TRUE(s->gameObject()->activeSelf());

    // The first sock must leave the step at 15: the win needs both feet covered.
    PutOn(controller->_socks[0].get(), true);
    EXPECT_EQ(CurrentStep(), 15);
    PutOn(controller->_socks[1].get(), false);
    ExpectWin();
    Screenshot("ShaveLegs_win");
    EXPECT_EQ(SavedStars(kLevelId), 3);
    ExpectNoErrors();
}

// At step 2 the shower is the tool in turn, so the other four are swept over the right leg and
// must neither advance the step nor paint anything.
TEST_F(ShaveLegsTest, ALegToolOutOfItsStepDoesNothingAndGoesBack) {
    Load();
    PlayTo(2);
    struct Case {
        const char* what;
        Common::CleaningTool* tool;
    } cases[] = {{"electric shaver", controller->_electricShaver.get()},
                 {"shaving cream", controller->_shavingCream.get()},
                 {"razor", controller->_shaver.get()},
                 {"machine", controller->_machine.get()}};
    const float hair = Hair(true)->ChangeCounter()->Ratio(), foam = Foam(true)->ChangeCounter()->Ratio();
    for (const Case& c : cases) {
        // Cleared for each tool, so the count of one below belongs to this sweep alone.
        Haptics::ClearCalls();
        // Read before the carry, because the tool has to come back to exactly this place.
        Vector3 tray = Pos(c.tool);
        OverLeg(c.tool, true, 1.0f);
        EXPECT_EQ(CurrentStep(), 2) << c.what;
        EXPECT_EQ(HeavyHaptics(), 1) << c.what << ": touching the leg out of step is reported once";
        EXPECT_NEAR(Pos(c.tool).x, tray.x, 1e-3f) << c.what;
        EXPECT_NEAR(Pos(c.tool).y, tray.y, 1e-3f) << c.what;
    }
    EXPECT_FLOAT_EQ(Hair(true)->ChangeCounter()->Ratio(), hair) << "no brush was on";
    EXPECT_FLOAT_EQ(Foam(true)->ChangeCounter()->Ratio(), foam);

    // Showered only halfway: not done either.
    Use(controller->_shower.get(), Rows(Leg(true) + Vector3{0, 2.5f, 0}, 3.0f, 4.0f, 0.8f), 120);
    EXPECT_EQ(CurrentStep(), 2);
    // A full pass after the partial one must still complete the step.
    OverLeg(controller->_shower.get(), true, 0.8f);
    EXPECT_EQ(CurrentStep(), 3);
}

// Each worn sock comes off once, in its own step, and only when it is dropped away from its foot.
TEST_F(ShaveLegsTest, ASockCompletesItsStepOnceWhenDroppedOffTheLeg) {
    Load();
    Common::Item* rightSock = controller->_rightSockItem.get();
    Common::Item* leftSock = controller->_leftSockItem.get();
    const Vector3 leftOn = Pos(leftSock);

    // In step 1 the right sock is in turn, so the left one has to spring back to its foot.
    TakeOff(leftSock);
    EXPECT_EQ(CurrentStep(), 1) << "the left sock waits for its own step";
    EXPECT_NEAR(Pos(leftSock).y, leftOn.y, 1e-3f);

    // A drag of 0.3 by 0.4 moves the sock just 0.5 units, which still counts as being on its foot.
    finger.Drag(Pos(rightSock), Pos(rightSock) + Vector3{0.3f, 0.4f, 0}, 15);
    StepSeconds(0.5, true);
    EXPECT_TRUE(rightSock->IsHolded()) << "put back on its foot";
    EXPECT_EQ(CurrentStep(), 1);

    TakeOff(rightSock);
    EXPECT_EQ(CurrentStep(), 2);
    // Lying loose, it is not picked again: a later drop completes nothing.
    const Vector3 loose = Pos(rightSock);
    // The finger travels 2.0 to the side; the unchanged x afterwards shows that the sock did not
    // follow.
    finger.Drag(loose, loose + Vector3{2.0f, 0.5f, 0}, 15);
    StepSeconds(0.5, true);
    EXPECT_EQ(CurrentStep(), 2);
    EXPECT_NEAR(Pos(rightSock).x, loose.x, 1e-3f);
}

// One shower serves both legs, so the test checks that the current step decides which leg's dirt
// fades.
TEST_F(ShaveLegsTest, TheShowerCleansTheRightLegInItsFirstStepAndTheLeftOneLater) {
    Load();
    PlayTo(2);
    OverLeg(controller->_shower.get(), true, 0.8f);
    ASSERT_EQ(CurrentStep(), 3);
    StepSeconds(0.6, true);
    EXPECT_FLOAT_EQ(Dirt(true)->Paintable()->materialColor().a, 0.0f);
    EXPECT_FLOAT_EQ(Dirt(false)->Paintable()->materialColor().a, 1.0f);
    // Plays the rest of the right leg and takes off the left sock, which brings the shower's
    // second turn.
    PlayTo(8);
    OverLeg(controller->_shower.get(), false, 0.8f);
    ASSERT_EQ(CurrentStep(), 9);
    StepSeconds(0.6, true);
    EXPECT_FLOAT_EQ(Dirt(false)->Paintable()->materialColor().a, 0.0f);
}

// The cream heals each pimple once: whether the tube is put down before the last pimple heals or held
// until after, the pimple step completes exactly once and the whitening comes next.
TEST_F(ShaveLegsTest, ThePimpleStepCompletesOnceWhetherTheCreamIsHeldOrNot) {
    for (bool held : {false, true}) {
        SCOPED_TRACE(held ? "held until healed" : "put down at once");
        // The fixture's SetUp has already run, so each pass first tears that level down and builds
        // a fresh one. The framework's own TearDown then matches the last SetUp.
        TearDown();
        SetUp();
        Load();
        PlayTo(13);
        std::vector<int> steps;
        // Subscribed after PlayTo, so the list records just the steps that follow 13. The lambda
        // holds a reference to the local `steps`, which is why the event is cleared before the
        // pass ends.
        CleaningController::OnStepChanged.Add([&](int s) { steps.push_back(s); });
        auto* cream = controller->_pimpleCream.get();
        std::vector<Vector3> path = PimplePath();
        // The gesture is spelled out here because Use lets go as soon as the path ends, leaving no
        // room for the hold.
        finger.Press(Pos(cream));
        std::vector<Vector3> fingerPath;
        // The tip rides kToolLift above the finger, so the finger's path is lowered by as much: a
        // pimple at y 2.0 needs the finger at 1.2.
        for (const Vector3& p : path) fingerPath.push_back(p - Vector3{0, kToolLift, 0});
        finger.MoveTo(fingerPath.front(), 10);
        finger.DragAlong(fingerPath, 60);
        if (held) {
            finger.Hold(120);  // two seconds: every pimple heals meanwhile
            for (const auto& p : controller->_pimples) EXPECT_TRUE(p->IsHealed());
            EXPECT_EQ(CurrentStep(), 13) << "nothing completes while the tube is held";
        }
        finger.Release();
        StepSeconds(2.0, true);
        EXPECT_EQ(CurrentStep(), 14);
        // A second completion would show up as an extra entry, such as 14 followed by 15.
        EXPECT_EQ(steps, std::vector<int>{14});
        for (const auto& s : controller->_socks) EXPECT_FALSE(s->gameObject()->activeSelf());
        EXPECT_TRUE(controller->_whiteningCream->gameObject()->activeSelf());
        CleaningController::OnStepChanged.Clear();
    }
}

TEST_F(ShaveLegsTest, TheWhiteningCreamGoesBackUntilItsCoverageAndThenAwayWithThePimpleCream) {
    Load();
    PlayTo(14);
    auto* whitening = controller->_whiteningCream.get();
    // Covers 3.0 of the 7.8 width that Whiten sweeps, which must stay below the needed coverage.
    Use(whitening, Rows(Leg(true), 3.0f, 9.6f, 0.8f), 200);
    EXPECT_EQ(CurrentStep(), 14) << "one leg is not enough";
    EXPECT_NEAR(Pos(whitening).y, whitening->_showPos.y, 1e-3f) << "it went back";
    Whiten();
    EXPECT_EQ(CurrentStep(), 15);
    StepSeconds(0.6, true);
    EXPECT_FALSE(whitening->gameObject()->activeSelf());
    EXPECT_FALSE(controller->_pimpleCream->gameObject()->activeSelf());
    EXPECT_TRUE(controller->_cleaningEffect->activeSelf());
}

TEST_F(ShaveLegsTest, APlacedNewSockStaysAndTheLastOneWins) {
    Load();
    PlayTo(15);
    Common::Item* first = controller->_socks[0].get();
    PutOn(first, true);
    ASSERT_TRUE(first->IsHolded());
    const Vector3 on = Pos(first);
    // The same drop point that takes a worn sock off in TakeOff; a new sock that has been placed
    // must ignore it.
    finger.Drag(on, {0, -5.4f, 0}, 15);
    StepSeconds(0.5, true);
    EXPECT_NEAR(Pos(first).y, on.y, 1e-3f) << "a sock on its foot stays there";
    EXPECT_EQ(CurrentStep(), 15);
    EXPECT_FALSE(game()->IsFinished());
    PutOn(controller->_socks[1].get(), false);
    ExpectWin();
}

// A scene missing some of its textures names them and still plays.
TEST_F(ShaveLegsTest, AMissingSceneValueIsLoggedAndTheLevelPlaysOn) {
    // The custom builder makes the normal scene and then empties one list, so the level starts
    // with the textures missing.
    ASSERT_TRUE(LoadLevel(kLevelId, [] {
        BuildShaveLegsScene();
        FindObjectOfType<ShaveLegsController>()->_legHairTextures.clear();
    }));
    Started();
    ExpectLog("ShaveLegs: _legHairTextures holds 0 textures, needs 4");
    // Playing to step 4 includes the electric shaver's turn on the right leg.
    PlayTo(4);
    EXPECT_EQ(CurrentStep(), 4);
}

}  // namespace
}  // namespace Games::ShaveLegs
