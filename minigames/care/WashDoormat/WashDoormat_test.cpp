// The doormat washed with the finger: three cycles of hose, spray, scrubber and wiper, each wiper taking
// a layer of dirt off with the foam and the puddle, the twelfth step winning.
#include <string>
#include <vector>

#include "engine/paint/Painter.h"
#include "minigames/care/WashDoormat/WashDoormatController.h"
#include "minigames/care/WashDoormat/WashDoormatScene.h"
#include "tests/support/LevelFixture.h"

namespace {

using namespace Games::WashDoormat;
using engine::Vector3;

// The tests use this id both to load the level and to read its saved stars.
constexpr int kLevelId = 16;

class WashDoormatTest : public testing_support::LevelFixture {
protected:
    // The ASSERT macros return only from this helper, so a failed load is recorded but the calling
    // test still goes on.
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevelId));
        FirstTouchAt({540, 1850});
        ASSERT_EQ(state(), GameState::Playing);
        StepSeconds(0.7, true);  // the hose comes out
    }
    WashDoormatController* controller() const { return engine::FindObjectOfType<WashDoormatController>(); }
    static Vector3 At(const engine::Component* c) { return c->transform()->position(); }
    // Steps count from 1 and the four tools repeat, hence the shift before the remainder: step 5
    // gives 4 % 4 = 0, the hose, and step 12 gives 11 % 4 = 3, the wiper.
    Games::Common::CleaningTool* ToolOfStep(int step) const {
        switch ((step - 1) % 4) {
            case 0: return controller()->_waterPipeTool.get();
            case 1: return controller()->_sprayTool.get();
            case 2: return controller()->_scrubberTool.get();
            default: return controller()->_wipeTool.get();
        }
    }
    // Rows across the mat, close enough for the brush to cover it; `share` of them.
    static std::vector<Vector3> Rows(Vector3 from, float share = 1.0f) {
        std::vector<Vector3> path{from};
        bool right = true;
        int rows = 0;
        // Counts the rows with the same float loop as the one below, so both agree on whether the
        // row near -0.9 is included, however the subtraction rounds.
        for (float y = 3.9f; y >= -0.9f; y -= 0.8f) ++rows;
        int n = 0;
        // A fractional limit rounds up. If 7 rows were counted, a share of 0.3 gives 2.1, so rows
        // 0, 1 and 2 are drawn. A share of 0 adds no row and leaves only the starting point.
        for (float y = 3.9f; y >= -0.9f && n < rows * share; y -= 0.8f, right = !right, ++n) {
            // The direction flips after each row, so the finger goes down the mat in a zigzag and
            // doesn't cross it again between rows.
            path.push_back({right ? -3.9f : 3.9f, y, 0});
            path.push_back({right ? 3.9f : -3.9f, y, 0});
        }
        return path;
    }
    // Takes the tool of the current step, works it over the mat and lets go.
    void Use(Games::Common::CleaningTool* tool, float share = 1.0f) {
        finger.Press(At(tool));
        // The tool's position is read again after the press, so the path starts from wherever the
        // tool is by then.
        finger.DragAlong(Rows(At(tool), share), 160);
        finger.Release();
    }
    // Plays four steps starting at `first`, which must be a hose step: 1, 5 or 9. It checks the
    // step number before each tool, so a step that failed to complete stops the cycle there.
    void Cycle(int first) {
        for (int step = first; step < first + 4; ++step) {
            ASSERT_EQ(CleaningController::CurrentStep(), step);
            Use(ToolOfStep(step));
            // A wiper step needs the longer wait: 0.5 s of fading and 1 s until the hose is back
            // make 1.5 s, which 2.2 s covers. The other tools need only 0.7 s.
            StepSeconds(step % 4 == 0 ? 2.2 : 0.7, true);
        }
    }
    // Reads the opacity of the layer's whole material, not of the pixels painted on it.
    float Alpha(const ::PaintableTexture* layer) const { return layer->Paintable()->materialColor().a; }
};

TEST_F(WashDoormatTest, PlayedToItsWin) {
    Open();
    Screenshot("wash_doormat_start");
    Cycle(1);
    // One cycle must take off exactly one layer of dirt: the first is fully transparent while the
    // second hasn't begun to fade.
    EXPECT_FLOAT_EQ(Alpha(controller()->_dirtyTextures[0].get()), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(controller()->_dirtyTextures[1].get()), 1.0f);
    Cycle(5);
    // The third cycle is played by hand instead of through Cycle, so that a screenshot can be
    // taken before the wiper is released.
    for (int step = 9; step <= 11; ++step) {
        Use(ToolOfStep(step));
        StepSeconds(0.7, true);
    }
    // The last wipe: held half-way to look at the puddle spreading.
    Games::Common::CleaningTool* wiper = controller()->_wipeTool.get();
    finger.Press(At(wiper));
    finger.DragAlong(Rows(At(wiper)), 160);
    Screenshot("wash_doormat_last_wipe");
    finger.Release();
    // Letting go of the wiper must not win at once, because the puddle still has to fade.
    EXPECT_FALSE(game()->IsFinished());
    ExpectWin();
    Screenshot("wash_doormat_win");
    EXPECT_EQ(SavedStars(kLevelId), 3);
    ExpectNoErrors();
}

TEST_F(WashDoormatTest, AToolLetGoHalfWayGoesBackAndCanBeUsedAgain) {
    Open();
    // Each case leaves the level on the step that the next one needs, so the cases must stay in
    // step order. The share of 0 for the scrubber means that it is picked up and let go without
    // crossing the mat.
    struct Case {
        int step;
        float share;
    } cases[] = {{1, 0.3f}, {2, 0.4f}, {3, 0.0f}, {4, 0.3f}};
    for (const Case& c : cases) {
        Games::Common::CleaningTool* tool = ToolOfStep(c.step);
        // Taken before the tool is touched, as the place it has to return to.
        const Vector3 home = At(tool);
        Use(tool, c.share);
        StepSeconds(0.5, true);
        // The partial stroke must neither complete the step nor leave the tool away from home; the
        // full stroke after it must then complete the step.
        EXPECT_EQ(CleaningController::CurrentStep(), c.step) << "step " << c.step << " done half-way";
        EXPECT_NEAR(At(tool).y, home.y, 1e-3) << "step " << c.step;
        Use(tool);
        StepSeconds(c.step == 4 ? 2.2 : 0.7, true);
        EXPECT_EQ(CleaningController::CurrentStep(), c.step + 1);
    }
}

TEST_F(WashDoormatTest, ThePuddleShowsWithTheWiperGrowsAndGoesAtTheCycleEnd) {
    Open();
    for (int step = 1; step <= 3; ++step) {
        Use(ToolOfStep(step));
        StepSeconds(0.7, true);
    }
    Water* water = controller()->_water.get();
    // The puddle stays hidden through the first three steps and appears only once the wiper is
    // held.
    EXPECT_FALSE(water->gameObject()->activeSelf());
    Games::Common::CleaningTool* wiper = controller()->_wipeTool.get();
    finger.Press(At(wiper));
    Step();
    EXPECT_TRUE(water->gameObject()->activeSelf());
    std::vector<Vector3> path = Rows(At(wiper));
    // The path is cut in two at its middle point, and the finger stays down between the halves, so
    // the growth can be measured within a single wipe.
    finger.DragAlong(std::vector<Vector3>(path.begin(), path.begin() + path.size() / 2), 80);
    float half = water->transform()->localScale().x;
    // The bounds are wide because the scale depends on how much of the mat the first half of the
    // path covers, not on an exact value.
    EXPECT_GT(half, 0.2f);
    EXPECT_LT(half, 0.8f);
    finger.DragAlong(std::vector<Vector3>(path.begin() + path.size() / 2, path.end()), 80);
    EXPECT_GT(water->transform()->localScale().x, half);
    finger.Release();
    // Cycles 1 and 2: 0.5 s of fading, then the next step at once and the hose back 1 s later.
    StepSeconds(0.4, true);
    // At 0.4 s the 0.5 s fade is still running, so the step must not have changed. The next wait
    // brings the total to 0.6 s, just past its end.
    EXPECT_EQ(CleaningController::CurrentStep(), 4);
    StepSeconds(0.2, true);
    EXPECT_EQ(CleaningController::CurrentStep(), 5);
    EXPECT_FALSE(water->gameObject()->activeSelf());
    // The step has already moved on to 5 here, but the hose is still away. Its return is due at
    // about 1.5 s, and the next wait reaches 1.7 s.
    EXPECT_FALSE(controller()->_waterPipeTool->gameObject()->activeSelf());
    StepSeconds(1.1, true);
    EXPECT_TRUE(controller()->_waterPipeTool->gameObject()->activeSelf());
    EXPECT_EQ(controller()->_wetTexture->GetComponent<engine::SpriteRenderer>()->sharedMaterial(),
              controller()->_wetMaterials[0]);
}

TEST_F(WashDoormatTest, TheLastCycleEndsAfterTwoSecondsOfFadingAndOneMore) {
    Open();
    Cycle(1);
    Cycle(5);
    for (int step = 9; step <= 12; ++step) {
        Use(ToolOfStep(step));
        // There is no wait after step 12, so that the checks below start timing from the release
        // of the last wipe.
        if (step < 12) StepSeconds(0.7, true);
    }
    Step();
    EXPECT_TRUE(controller()->_smokeVfx->activeSelf());
    // 2.5 s falls between the end of the 2 s fade and the win at 3 s: the smoke must be gone, but
    // the game not yet finished.
    StepSeconds(2.5, true);
    EXPECT_FALSE(controller()->_smokeVfx->activeSelf());
    EXPECT_FALSE(game()->IsFinished()) << "won before the last second";
    EXPECT_EQ(CleaningController::CurrentStep(), 12);
    ExpectWin(60);
}

// Each cycle's scrubber stamps its own foam: the stamp changed after cycle 1 is the one cycle 2 uses.
TEST_F(WashDoormatTest, EachCycleScrubsWithItsOwnFoam) {
    Open();
    ScrubberTool* scrubber = controller()->_scrubberTool.get();
    // Takes the stamp from the first brush that is switched on, so it has to be called while the
    // scrubber is held. If none is on, it records a failure and returns null, and the test
    // continues.
    auto stampOfStep = [&](int step) {
        for (auto& p : scrubber->_painters)
            if (p && p->activeSelf()) return p->GetComponent<engine::Painter>()->decal;
        ADD_FAILURE() << "no brush on at step " << step;
        return std::shared_ptr<engine::Texture2D>{};
    };
    for (int cycle = 0; cycle < 3; ++cycle) {
        // Gives 1, 5 and 9, so the scrubber is used at steps 3, 7 and 11 and the wiper at 4, 8 and
        // 12.
        const int first = 1 + 4 * cycle;
        for (int step = first; step < first + 2; ++step) {
            Use(ToolOfStep(step));
            StepSeconds(0.7, true);
        }
        finger.Press(At(scrubber));
        // One frame passes with the scrubber held before its active brush is looked up.
        Step();
        EXPECT_EQ(stampOfStep(first + 2), scrubber->_foamTextures[static_cast<size_t>(cycle)]) << "cycle " << cycle + 1;
        finger.DragAlong(Rows(At(scrubber)), 160);
        finger.Release();
        StepSeconds(0.7, true);
        Use(ToolOfStep(first + 3));
        // The last cycle takes 3 s to end instead of 1.5 s, so it gets the longer wait.
        StepSeconds(cycle < 2 ? 2.2 : 3.5, true);
    }
    ExpectWin(60);
}

TEST_F(WashDoormatTest, AWrongStepCountIsLoggedAndTheTwelveStepsAreKept) {
    // The callback builds the scene itself and then changes the step count, so the wrong value is
    // in place before the controller starts. The search passes true because the controller may not
    // be active yet.
    ASSERT_TRUE(LoadLevel(kLevelId, [] {
        BuildWashDoormatScene();
        engine::FindObjectOfType<WashDoormatController>(true)->_maxStep = 10;
    }));
    // One frame lets the controller start, find the mismatch, log it and put 12 back.
    Step();
    ExpectLog("WashDoormat: _maxStep 10 does not match the level's 12 steps; using 12");
    EXPECT_EQ(controller()->_maxStep, 12);
}

}  // namespace
