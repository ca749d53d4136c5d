// The grill played with the finger: leftovers off, the seven tools over the grate in their order, then the
// food laid on the clean grate, and the win once it has grilled.
#include <string>
#include <vector>

#include "kit/ItemBox.h"
#include "minigames/care/GrillCleaning/GrillCleaningController.h"
#include "minigames/care/GrillCleaning/GrillCleaningScene.h"
#include "tests/support/LevelFixture.h"

namespace {

using namespace Games::GrillCleaning;
using engine::Vector3;
using Games::Common::CleaningTool;

// The log line checked in the last test names the level by this number.
constexpr int kLevelId = 14;
const Vector3 kBin{-3.6f, 6.0f, 0};

class GrillCleaningTest : public testing_support::LevelFixture {
protected:
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevelId));
        // The level becomes Playing on a first touch, and a point between the pieces picks none of
        // them up.
        FirstTouchAt({540, 1250});  // between the grill and the tray
        ASSERT_EQ(state(), GameState::Playing);
    }
    GrillCleaningController* controller() const { return engine::FindObjectOfType<GrillCleaningController>(); }
    static Vector3 At(const engine::Component* c) { return c->transform()->position(); }
    // The tools in the order of their steps (the scrubber and the hose twice).
    CleaningTool* ToolOfStep(int step) const {
        GrillCleaningController* c = controller();
        const engine::Ref<CleaningTool>* order[] = {&c->_brushTool, &c->_scraperTool, &c->_spray1Tool,
                                                     &c->_scrubberTool, &c->_waterPipe, &c->_spray2Tool,
                                                     &c->_scrubberTool, &c->_waterPipe, &c->_towelTool};
        // Holds for steps 2 to 10 only: step 2 reads index 0, the brush, and step 10 reads index
        // 8, the towel. Step 1 has no tool, and a number outside the range would read outside the
        // array.
        return order[step - 2]->get();
    }
    // Goes to and fro over the grate, each row starting on the side where the last one ended. A
    // full share gives seven rows, from y 4.5 down to 0.6, which makes 15 points with the start.
    static std::vector<Vector3> OverGrate(Vector3 from, float share = 1.0f) {
        std::vector<Vector3> path{from};
        bool right = true;
        int n = 0;
        const int rows = 7;
        // A share of 0.3 gives 7 * 0.3 = 2.1, so rows 0, 1 and 2 are drawn and the stroke stops at
        // y 3.2.
        for (float y = 4.5f; n < rows * share && n < rows; y -= 0.65f, right = !right, ++n) {
            path.push_back({right ? -3.8f : 3.8f, y, 0});
            path.push_back({right ? 3.8f : -3.8f, y, 0});
        }
        return path;
    }
    void Use(CleaningTool* tool, float share = 1.0f) {
        finger.Press(At(tool));
        finger.DragAlong(OverGrate(At(tool), share), 140);
        finger.Release();
        // Gives a refused tool time to get home, since callers read the step and the tool's
        // position right after this.
        StepSeconds(0.5, true);
    }
    void ClearLeftovers() {
        for (auto& l : controller()->_leftoverItems) {
            // The position is read just before the drag, so a leftover dropped back on the grill
            // is cleared from where it lies.
            finger.Drag(At(l.get()), kBin, 12);
            StepSeconds(0.4, true);
        }
    }
    void Clean() {
        ClearLeftovers();
        for (int step = 2; step <= 10; ++step) {
            // Checked before each use, so a failure names the first tool that did not count. A
            // failed ASSERT leaves only this helper, and the calling test goes on to its own
            // checks.
            ASSERT_EQ(CleaningController::CurrentStep(), step);
            Use(ToolOfStep(step));
        }
    }
    void LayFood() {
        auto* box = engine::FindObjectOfType<Games::Common::ItemBox>();
        size_t slot = 0;
        for (auto& f : controller()->_foodItems) {
            // Foods and slots are paired by index. A slot's position is local to the box and has
            // to be turned into world space; at() throws if there are fewer slots than foods.
            finger.Drag(At(f.get()), box->transform()->TransformPoint(box->_slots.at(slot++).position), 12);
            StepSeconds(0.5, true);
        }
    }
    static float Alpha(const engine::Ref<::PaintableTexture>& layer) { return layer->Paintable()->materialColor().a; }
};

TEST_F(GrillCleaningTest, PlayedToItsWin) {
    Open();
    Screenshot("grill_start");
    Clean();
    EXPECT_EQ(CleaningController::CurrentStep(), 11);
    EXPECT_FALSE(game()->IsFinished()) << "the towel ended the level before the grilling";
    StepSeconds(0.7, true);
    EXPECT_TRUE(controller()->_itemContainer->activeSelf());
    Screenshot("grill_clean");
    LayFood();
    EXPECT_FALSE(game()->IsFinished()) << "won before the food grilled";
    ExpectWin();
    Screenshot("grill_win");
    EXPECT_EQ(SavedStars(kLevelId), 3);
    ExpectNoErrors();
}

TEST_F(GrillCleaningTest, AWrongToolOrAReleaseHalfWayGoesBackAndDoesNotCount) {
    Open();
    ClearLeftovers();
    ASSERT_EQ(CleaningController::CurrentStep(), 2);
    // Two tools out of turn with a full stroke, and the right tool with too short a stroke.
    struct Case {
        const char* what;
        CleaningTool* tool;
        float share;
    } cases[] = {
        {"the scraper before the brush", controller()->_scraperTool.get(), 1.0f},
        {"the towel before the rest", controller()->_towelTool.get(), 1.0f},
        {"the brush let go half-way", controller()->_brushTool.get(), 0.3f},
    };
    for (const Case& c : cases) {
        const Vector3 home = At(c.tool);
        Use(c.tool, c.share);
        EXPECT_EQ(CleaningController::CurrentStep(), 2) << c.what;
        EXPECT_NEAR(At(c.tool).x, home.x, 1e-3) << c.what;
        EXPECT_NEAR(At(c.tool).y, home.y, 1e-3) << c.what;
    }
    EXPECT_FLOAT_EQ(Alpha(controller()->_dirt2PT), 1.0f) << "the scraper's layer faded out of its step";
    // The same brush with a full stroke counts, so the refused tries have not blocked step 2.
    Use(controller()->_brushTool.get());
    EXPECT_EQ(CleaningController::CurrentStep(), 3);
}

TEST_F(GrillCleaningTest, TheScrubberAndTheHoseWorkTheFirstLayersInStepsFiveAndSixOnly) {
    Open();
    ClearLeftovers();
    for (int step = 2; step <= 6; ++step) Use(ToolOfStep(step));
    // Steps 5 and 6 finish the first layers, while the second front and foam layers are left whole
    // for the same two tools in steps 8 and 9.
    EXPECT_FLOAT_EQ(Alpha(controller()->_foamDirt1PT), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(controller()->_grillDirtPT), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(controller()->_frontDirt1PT), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(controller()->_frontDirt2PT), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(controller()->_foamDirt2PT), 1.0f);
    for (int step = 7; step <= 9; ++step) Use(ToolOfStep(step));
    EXPECT_EQ(CleaningController::CurrentStep(), 10);
    EXPECT_FLOAT_EQ(Alpha(controller()->_frontDirt2PT), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(controller()->_foamDirt2PT), 0.0f);
    // Left whole for the towel, whose step 10 has not been played.
    EXPECT_FLOAT_EQ(Alpha(controller()->_frontDirt3PT), 1.0f);
}

TEST_F(GrillCleaningTest, LeftoversCannotBeMovedOnceTheirStepIsOver) {
    Open();
    auto& leftovers = controller()->_leftoverItems;
    // One dropped back on the grill keeps the step open.
    finger.Drag(At(leftovers[0].get()), kBin, 12);
    StepSeconds(0.4, true);
    finger.Drag(At(leftovers[0].get()), At(leftovers[1].get()) + Vector3(1.3f, 0, 0), 12);
    StepSeconds(0.4, true);
    EXPECT_TRUE(leftovers[0]->IsHolded());
    EXPECT_EQ(CleaningController::CurrentStep(), 1);
    ClearLeftovers();
    ASSERT_EQ(CleaningController::CurrentStep(), 2);
    // A leftover put back and taken off again in a later step would complete that step without its tool.
    Games::Common::Item* bone = leftovers[0].get();
    const Vector3 lying = At(bone);
    finger.Drag(lying, At(controller()->_grillDirtPT.get()), 12);
    StepSeconds(0.4, true);
    EXPECT_NEAR(At(bone).x, lying.x, 1e-3);
    EXPECT_FALSE(bone->IsHolded());
    EXPECT_EQ(CleaningController::CurrentStep(), 2);
}

TEST_F(GrillCleaningTest, TheWinWaitsForTheGrilling) {
    Open();
    Clean();
    StepSeconds(0.7, true);
    LayFood();
    // The last piece settles in 0.3 s; the grilling then takes its 3 s.
    StepSeconds(2.0, true);
    // LayFood waits 0.5 s after the last drop, so 2.5 s have passed; less 0.3 s to settle, that is
    // 2.2 s of the 3 s, and the grilled sprite is part-way in.
    EXPECT_FALSE(game()->IsFinished());
    EXPECT_GT(controller()->_grilledRenderers[0]->color.a, 0.0f);
    EXPECT_LT(controller()->_grilledRenderers[0]->color.a, 1.0f);
    EXPECT_FLOAT_EQ(controller()->_fireRenderer->color.a, 1.0f);
    ExpectWin(120);
}

TEST_F(GrillCleaningTest, StepsThatEndAtTheTowelAreLoggedAndRaised) {
    ASSERT_TRUE(LoadLevel(kLevelId, [] {
        BuildGrillCleaningScene();
        // Step 10 is the towel's, so the level has to go on to 11 for the food to be grilled.
        engine::FindObjectOfType<GrillCleaningController>(true)->_maxStep = 10;
    }));
    Step();
    ExpectLog("Level14: _maxStep 10 ends the level at the towel, before the grilling; using 11");
    EXPECT_EQ(controller()->_maxStep, 11);
}

}  // namespace
