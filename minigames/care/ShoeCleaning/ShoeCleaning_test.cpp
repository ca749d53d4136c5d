// The shoe cleaned and mended with the finger: foam and rinse the upper, foam and rinse the sole, glue the
// tear, press it together, dry it under the lamp and put it in its box. Tools out of turn or let go too
// soon go back to the tray, the torn shoe takes one press only, and the shoe is out of reach until dry.
#include <string>
#include <vector>

#include "core/CleaningController.h"
#include "minigames/care/ShoeCleaning/ShoeCleaningController.h"
#include "minigames/care/ShoeCleaning/ShoeCleaningScene.h"
#include "tests/support/LevelFixture.h"

namespace {

using namespace Games::ShoeCleaning;
using engine::Vector3;
using Games::Common::DraggableTool;

constexpr int kLevel = 17;
// These repeat positions that the scene file keeps to itself, so they have to change together with
// it. In the scene the upper's middle is (0, 2.15), the sole's (0, 0.05) and the tear's (2.0,
// 0.55).
const Vector3 kShoe{0, 1.8f, 0};
const Vector3 kUpper = kShoe + Vector3{0, 0.35f, 0};
const Vector3 kSole = kShoe + Vector3{0, -1.75f, 0};
const Vector3 kTear = kShoe + Vector3{2.0f, -1.25f, 0};

class ShoeCleaningTest : public testing_support::LevelFixture {
public:
    // Has to come first in a test that uses `controller`. A failed ASSERT leaves only this method,
    // not the test that called it. The first touch is made before the state is expected to be
    // Playing.
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevel));
        controller = dynamic_cast<ShoeCleaningController*>(level());
        ASSERT_NE(controller, nullptr);
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
    }
    static int Step_() { return CleaningController::CurrentStep(); }
    static Vector3 Pos(engine::Component* c) { return c->transform()->position(); }
    // Picks the tool up in the tray, carries it along `path` and lets go there; then lets it settle.
    void Use(DraggableTool* tool, const std::vector<Vector3>& path, int frames) {
        // Takes the tool's position at this moment, so it works wherever the tool has come to
        // rest.
        finger.Press(Pos(tool));
        finger.MoveTo(path.front(), 10);
        finger.DragAlong(path, frames);
        finger.Release();
        StepSeconds(0.5, true);
    }
    // Zigzag strokes over a w by h area around c, from the bottom up: even rows run left to right,
    // odd rows back. For the sole, h 0.8 and gap 0.4 give rows at y -0.35, 0.05 and 0.45, six
    // points in all.
    static std::vector<Vector3> Rows(Vector3 c, float w, float h, float gap) {
        std::vector<Vector3> path;
        int i = 0;
        // The small addition keeps the top row when the summed floats land just above the edge.
        for (float y = c.y - h / 2; y <= c.y + h / 2 + 1e-3f; y += gap, ++i) {
            path.push_back({c.x + (i % 2 ? w / 2 : -w / 2), y, 0});
            path.push_back({c.x + (i % 2 ? -w / 2 : w / 2), y, 0});
        }
        return path;
    }
    // In each of these five moves the gap between rows is smaller than the radius of the tool's
    // brush, here 0.6 against 0.8, so neighbouring strokes overlap and leave no bare strip.
    void FoamUpper() { Use(controller->_brushTool.get(), Rows(kUpper, 6.4f, 2.6f, 0.6f), 120); }
    void RinseUpper() { Use(controller->_showerTool.get(), Rows(kUpper, 6.4f, 2.6f, 0.6f), 120); }
    void FoamSole() { Use(controller->_toothbrush.get(), Rows(kSole, 7.2f, 0.8f, 0.4f), 90); }
    void RinseSole() { Use(controller->_showerTool.get(), Rows(kSole, 7.2f, 0.8f, 0.4f), 60); }
    void Glue() { Use(controller->_shoeGlue.get(), Rows(kTear, 1.9f, 0.6f, 0.3f), 40); }
    void Press() {
        // Taps at (-1.5, 2.3), well inside the torn shoe and away from the tear.
        finger.Tap(kShoe + Vector3{-1.5f, 0.5f, 0});
        StepSeconds(0.7, true);
    }
    // Hangs the dryer with its light on the seam.
    void Dry() {
        Dryer* dryer = controller->_dryerTool.get();
        finger.Press(Pos(dryer));
        // First only close to the place, so that the dryer is in the hand when the next line
        // measures it.
        finger.MoveTo(kTear + Vector3{0, 1.5f, 0}, 10);
        // Held, the dryer is zoomed: its light hangs a little lower under it.
        finger.MoveTo(kTear + (Pos(dryer) - Pos(dryer->_lightSR.get())), 5);
        finger.Release();
        StepSeconds(0.5, true);
    }
    // Plays on from the current step, so it can be called again later in a test. Seven tasks lead
    // to step 8 at most; a higher number would index past the end of the list.
    void PlayTo(int step) {
        // A vector, not a plain array: GCC 12's bounds check misreads an index into an array of member
        // pointers.
        const std::vector<void (ShoeCleaningTest::*)()> tasks = {&ShoeCleaningTest::FoamUpper, &ShoeCleaningTest::RinseUpper,
                                               &ShoeCleaningTest::FoamSole,  &ShoeCleaningTest::RinseSole,
                                               &ShoeCleaningTest::Glue,      &ShoeCleaningTest::Press,
                                               &ShoeCleaningTest::Dry};
        // Steps count from 1 and the list from 0: step 3 runs tasks[2], FoamSole.
        for (int s = Step_(); s < step; ++s) {
            ASSERT_EQ(Step_(), s);
            (this->*tasks[s - 1])();
            // The glue goes on drying after Dry returns, so step 7 is the one that has to be
            // waited for.
            if (s == 7) {
                ASSERT_TRUE(StepUntil([] { return Step_() == 8; }, 600)) << "the glue never dried";
            }
            ASSERT_EQ(Step_(), s + 1) << "step " << s << " was not completed";
        }
    }
    // Also used where the shoe must not follow: the finger makes the same movement, and the test
    // then checks that the shoe stayed.
    void CarryShoeToBox() {
        finger.Drag(Pos(controller->_shoeItem.get()), Pos(engine::FindGameObject("ShoeBox")->transform()),
                    14);
        StepSeconds(0.6, true);
    }
    float ShoeAlpha() const { return controller->_shoeItem->Renderer()->color.a; }

    ShoeCleaningController* controller = nullptr;
};

TEST_F(ShoeCleaningTest, PlayedToItsWin) {
    Open();
    EXPECT_TRUE(Screenshot("shoe_cleaning_start"));
    EXPECT_EQ(controller->_maxStep, 8);
    PlayTo(2);
    EXPECT_TRUE(Screenshot("shoe_cleaning_foamed"));
    PlayTo(6);
    EXPECT_TRUE(Screenshot("shoe_cleaning_glued"));
    PlayTo(7);
    // Done by hand instead of with PlayTo(8), so that a picture can be taken during the drying.
    Dry();
    StepSeconds(1.0, true);
    EXPECT_TRUE(Screenshot("shoe_cleaning_drying"));
    ASSERT_TRUE(StepUntil([] { return Step_() == 8; }, 600));
    EXPECT_FALSE(game()->IsFinished()) << "the last cleaning step alone does not win";
    EXPECT_NEAR(ShoeAlpha(), 1, 1e-3);
    CarryShoeToBox();
    ExpectWin();
    EXPECT_TRUE(Screenshot("shoe_cleaning_win"));
    EXPECT_EQ(SavedStars(kLevel), 3);
    ExpectNoErrors();
}

TEST_F(ShoeCleaningTest, AToolOutOfTurnOrLetGoTooSoonLeavesTheStep) {
    Open();
    struct Case {
        const char* what;
        void (ShoeCleaningTest::*move)();
    } cases[] = {
        {"the shower before the foam", &ShoeCleaningTest::RinseUpper},
        {"the toothbrush in the brush's step", &ShoeCleaningTest::FoamSole},
        {"the glue in the brush's step", &ShoeCleaningTest::Glue},
        {"a tap on the torn shoe before its step", &ShoeCleaningTest::Press},
        {"the dryer before its step", &ShoeCleaningTest::Dry},
    };
    // The cases run one after another in the same scene, so each also relies on the one before
    // having left the step at 1 and the tools usable.
    for (const Case& c : cases) {
        (this->*c.move)();
        EXPECT_EQ(Step_(), 1) << c.what;
        EXPECT_NEAR(ShoeAlpha(), 0, 1e-3) << c.what;
    }
    // A brush let go after one stroke.
    Use(controller->_brushTool.get(), {kUpper + Vector3{-3, 0, 0}, kUpper + Vector3{3, 0, 0}}, 20);
    EXPECT_EQ(Step_(), 1) << "a few strokes of foam";
    StepSeconds(0.5, true);
    // The list names its type because the tools are of different classes and have to be seen
    // through their common base.
    for (DraggableTool* tool : std::initializer_list<DraggableTool*>{
             controller->_brushTool.get(), controller->_showerTool.get(), controller->_toothbrush.get(),
             controller->_shoeGlue.get(), controller->_dryerTool.get()})
        EXPECT_LT(Vector3::Distance(tool->transform()->localPosition(), tool->_showPos), 1e-3f)
            << tool->gameObject()->name() << " went back to the tray";
    // The refused attempts must not have spoilt the brush: a full foaming still completes the
    // step.
    FoamUpper();
    EXPECT_EQ(Step_(), 2);
}

TEST_F(ShoeCleaningTest, TheTornShoeTakesOnePressOnly) {
    Open();
    PlayTo(6);
    // Clear of the shoe, which ends at x -3.8 and y -0.4, and above the shoe box, which begins at
    // y -2.8.
    finger.Tap(Vector3{-4.0f, -2.0f, 0});  // beside it
    StepSeconds(0.7, true);
    EXPECT_EQ(Step_(), 6);
    Press();
    EXPECT_EQ(Step_(), 7);
    EXPECT_FALSE(controller->_tornShoeSR->gameObject()->activeSelf());
    // The same point again, now that the torn shoe is switched off.
    Press();
    EXPECT_EQ(Step_(), 7) << "a second press did something";
    ExpectNoErrors();
}

TEST_F(ShoeCleaningTest, TheShoeIsOutOfReachUntilTheGlueHasDried) {
    Open();
    PlayTo(7);
    const Vector3 at = Pos(controller->_shoeItem.get());
    struct Case {
        const char* when;
        // A negative wait means that the dryer is not hung at all, so the first case tries the
        // shoe before any drying.
        double wait;  // after hanging the dryer
    } cases[] = {{"before the drying", -1}, {"while it dries", 1.5}};
    for (const Case& c : cases) {
        if (c.wait >= 0) {
            Dry();
            StepSeconds(c.wait, true);
            // Makes sure the drying is still going on; otherwise the check below would say nothing
            // about that time.
            ASSERT_TRUE(controller->_dryerTool->IsLighted());
        }
        CarryShoeToBox();
        EXPECT_LT(Vector3::Distance(Pos(controller->_shoeItem.get()), at), 1e-3f) << c.when;
        EXPECT_FALSE(controller->_shoeItem->IsHolded()) << c.when;
    }
    ASSERT_TRUE(StepUntil([] { return Step_() == 8; }, 600));
    StepSeconds(0.5, true);
    CarryShoeToBox();
    ExpectWin();
}

TEST_F(ShoeCleaningTest, TheDryerLetGoAwayFromTheSeamGoesBack) {
    Open();
    PlayTo(7);
    DraggableTool* dryer = controller->_dryerTool.get();
    // A path of one point: the dryer is carried there and let go, 5 units to the left of the seam
    // and above the shoe.
    Use(dryer, {Vector3{-3.0f, 4.5f, 0}}, 10);
    EXPECT_FALSE(controller->_dryerTool->IsLighted());
    EXPECT_LT(Vector3::Distance(dryer->transform()->localPosition(), dryer->_showPos), 1e-3f);
    EXPECT_EQ(Step_(), 7);
    // A failed try must not use up the dryer; the second one has to light it.
    Dry();
    EXPECT_TRUE(controller->_dryerTool->IsLighted());
    ASSERT_TRUE(StepUntil([] { return Step_() == 8; }, 600));
    StepSeconds(0.5, true);
    EXPECT_LT(Vector3::Distance(dryer->transform()->localPosition(), dryer->_showPos), 1e-3f)
        << "back after drying";
    EXPECT_FALSE(controller->_dryerTool->_lightSR->gameObject()->activeSelf());
}

TEST_F(ShoeCleaningTest, AWrongStepCountIsLoggedAndTheLevelKeepsItsEight) {
    // Seven would end the level with the drying, before the shoe is put away.
    ASSERT_TRUE(LoadLevel(kLevel, [] {
        // The scene is built as usual and the count is changed straight after, before Step(2) lets
        // the controller run and correct it.
        BuildShoeCleaningScene();
        engine::FindObjectOfType<ShoeCleaningController>()->_maxStep = 7;
    }));
    Step(2);
    ExpectLog("ShoeCleaning: _maxStep 7 does not match the level's 8 steps; using 8");
    EXPECT_EQ(engine::FindObjectOfType<ShoeCleaningController>()->_maxStep, 8);
}

}  // namespace
