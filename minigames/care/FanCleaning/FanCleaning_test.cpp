// The fan played with the finger: the parts pulled off, the band and blades foamed and sponged, the grilles
// brushed and sponged, the body dusted and wiped, and the switch tapped.
#include <string>
#include <vector>

#include "minigames/care/FanCleaning/FanCleaningController.h"
#include "minigames/care/FanCleaning/FanCleaningScene.h"
#include "minigames/care/FanCleaning/FanSwitch.h"
#include "engine/input/FingerSelectable.h"
#include "tests/support/LevelFixture.h"

namespace {

using namespace Games::FanCleaning;
using engine::Vector3;
using Games::Common::CleaningTool;

constexpr int kLevelId = 21;
const Vector3 kFloor{0, -6.2f, 0};
// Where each step's layers lie: the band and blades on top, the grilles below, the body's head and stand.
constexpr float kTopRows[] = {5.5f, 1.1f};
constexpr float kLowRows[] = {-0.1f, -4.5f};
constexpr float kHeadRows[] = {5.9f, 0.5f};
constexpr float kStandRows[] = {0.6f, -2.8f};

class FanCleaningTest : public testing_support::LevelFixture {
protected:
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevelId));
        FirstTouch();
        ASSERT_EQ(state(), GameState::Playing);
    }
    FanCleaningController* controller() const { return engine::FindObjectOfType<FanCleaningController>(); }
    static Vector3 At(const engine::Component* c) { return c->transform()->position(); }

    // Rows across the screen from `rows[0]` down to `rows[1]`; `share` of them.
    static std::vector<Vector3> Zigzag(Vector3 from, const float (&rows)[2], float share) {
        std::vector<Vector3> path{from};
        const int n = 10;
        bool right = true;
        for (int i = 0; i < n * share; ++i, right = !right) {
            float y = rows[0] + (rows[1] - rows[0]) * static_cast<float>(i) / (n - 1);
            path.push_back({right ? -4.9f : 4.9f, y, 0});
            path.push_back({right ? 4.9f : -4.9f, y, 0});
        }
        return path;
    }
    void Use(CleaningTool* tool, const float (&rows)[2], float share = 1.0f) {
        finger.Press(At(tool));
        finger.DragAlong(Zigzag(At(tool), rows, share), 160);
        finger.Release();
        StepSeconds(0.5, true);
    }
    void TakeApart() {
        for (auto& part : controller()->_firstItems) {
            finger.Drag(At(part.get()), kFloor, 12);
            StepSeconds(0.4, true);
        }
    }
    // The half-second wait and the two one-second fades.
    void WaitForTheSceneChange() { StepSeconds(2.7, true); }
    void WashBandAndBlades() {
        Use(controller()->_sprayTool.get(), kTopRows);
        Use(controller()->_spongeTool.get(), kTopRows);
        StepSeconds(1.2, true);  // the trays swap
    }
    void WashGrilles() {
        Use(controller()->_brushTool.get(), kLowRows);
        Use(controller()->_spongeTool.get(), kLowRows);
    }
    void CleanBody() {
        Use(controller()->_featherDusterTool.get(), kHeadRows);
        Use(controller()->_towelTool.get(), kStandRows);
        StepSeconds(0.7, true);  // the control trays come in
    }
    FanSwitch* Switch() const { return engine::FindObjectOfType<FanSwitch>(); }
    static float Alpha(const engine::Ref<::PaintableTexture>& layer) { return layer->Paintable()->materialColor().a; }
};

TEST_F(FanCleaningTest, PlayedToItsWin) {
    Open();
    Screenshot("fan_start");
    TakeApart();
    ASSERT_EQ(CleaningController::CurrentStep(), 2);
    WaitForTheSceneChange();
    ASSERT_EQ(controller()->SceneIndex(), 1);
    WashBandAndBlades();
    ASSERT_EQ(CleaningController::CurrentStep(), 4);
    Screenshot("fan_grilles");
    WashGrilles();
    ASSERT_EQ(CleaningController::CurrentStep(), 6);
    WaitForTheSceneChange();
    ASSERT_EQ(controller()->SceneIndex(), 2);
    Screenshot("fan_body");
    CleanBody();
    ASSERT_EQ(CleaningController::CurrentStep(), 8);
    EXPECT_FALSE(game()->IsFinished());
    finger.Tap(At(Switch()));
    StepSeconds(0.5, true);
    EXPECT_FALSE(game()->IsFinished()) << "the fan is on a second before the win";
    ExpectWin();
    Screenshot("fan_win");
    EXPECT_EQ(SavedStars(kLevelId), 3);
    ExpectNoErrors();
}

TEST_F(FanCleaningTest, APartPutBackKeepsTheFirstStepOpen) {
    Open();
    auto& parts = controller()->_firstItems;
    const Vector3 slot = At(parts[0].get());
    finger.Drag(slot, kFloor, 12);
    StepSeconds(0.4, true);
    EXPECT_FALSE(parts[0]->IsHolded());
    finger.Drag(At(parts[0].get()), slot, 12);
    StepSeconds(0.4, true);
    EXPECT_TRUE(parts[0]->IsHolded());
    for (size_t i = 1; i < parts.size(); ++i) {
        finger.Drag(At(parts[i].get()), kFloor, 12);
        StepSeconds(0.4, true);
    }
    EXPECT_EQ(CleaningController::CurrentStep(), 1) << "completed with a part still on the fan";
    finger.Drag(At(parts[0].get()), kFloor, 12);
    StepSeconds(0.4, true);
    EXPECT_EQ(CleaningController::CurrentStep(), 2);
}

// Taken off and put back after the first step, a part used to rerun its completion and a second scene
// change, which read past the three scenes.
TEST_F(FanCleaningTest, PartsCannotBeMovedOnceTheFirstStepIsOver) {
    Open();
    TakeApart();
    ASSERT_EQ(CleaningController::CurrentStep(), 2);
    Games::Common::Item* last = controller()->_firstItems.back().get();
    const Vector3 lying = At(last);
    finger.Drag(lying, At(controller()->_firstItems.front().get()) + Vector3(0, 3, 0), 12);
    StepSeconds(0.3, true);
    EXPECT_NEAR(At(last).x, lying.x, 1e-3);
    EXPECT_NEAR(At(last).y, lying.y, 1e-3);
    EXPECT_EQ(CleaningController::CurrentStep(), 2);
    StepSeconds(6.0, true);
    EXPECT_EQ(controller()->SceneIndex(), 1);
    EXPECT_FALSE(last->gameObject()->activeSelf()) << "the parts litter the wash scene";
    ExpectNoErrors();
}

TEST_F(FanCleaningTest, TheNextToolsComeAfterTheWaitAndBothFades) {
    Open();
    TakeApart();
    CleaningTool* spray = controller()->_sprayTool.get();
    // 0.4 s after the last release: 1.2 s in, the screen is still darkening over the first scene.
    StepSeconds(0.8, true);
    EXPECT_EQ(controller()->SceneIndex(), 0);
    EXPECT_GT(controller()->_fadeImage->color.a, 0.5f);
    // 1.6 s in: the wash scene is on behind the fade, its tools not in yet.
    StepSeconds(0.4, true);
    EXPECT_EQ(controller()->SceneIndex(), 1);
    EXPECT_LT(At(spray).y, -9.0f);
    // 2.6 s in: the fade is over and the tools slide in.
    StepSeconds(1.0, true);
    EXPECT_FALSE(controller()->_fadeImage->enabled());
    StepSeconds(0.6, true);
    EXPECT_NEAR(At(spray).y, -7.0f, 1e-3);
}

TEST_F(FanCleaningTest, AWrongToolOrAReleaseHalfWayGoesBackAndDoesNotCount) {
    Open();
    TakeApart();
    WaitForTheSceneChange();
    ASSERT_EQ(CleaningController::CurrentStep(), 2);
    struct Case {
        const char* what;
        CleaningTool* tool;
        float share;
        int step;
    } cases[] = {
        {"the sponge before the foam", controller()->_spongeTool.get(), 1.0f, 2},
        {"the spray let go half-way", controller()->_sprayTool.get(), 0.4f, 2},
    };
    for (const Case& c : cases) {
        const Vector3 home = At(c.tool);
        Use(c.tool, kTopRows, c.share);
        EXPECT_EQ(CleaningController::CurrentStep(), c.step) << c.what;
        EXPECT_NEAR(At(c.tool).x, home.x, 1e-3) << c.what;
        EXPECT_NEAR(At(c.tool).y, home.y, 1e-3) << c.what;
    }
    WashBandAndBlades();
    ASSERT_EQ(CleaningController::CurrentStep(), 4);
    // The sponge before the brush's foam, then the spray (put away) cannot do the brush's work.
    Use(controller()->_spongeTool.get(), kLowRows);
    EXPECT_EQ(CleaningController::CurrentStep(), 4) << "the sponge before the grilles' foam";
    EXPECT_FALSE(controller()->_sprayTool->gameObject()->activeSelf()) << "the spray stays after its scene";
    // The sponge's second use works on the grilles, not on the band and blades.
    EXPECT_FLOAT_EQ(Alpha(controller()->_frontDirtTexture), 1.0f);
    WashGrilles();
    EXPECT_EQ(CleaningController::CurrentStep(), 6);
    StepSeconds(0.6, true);
    EXPECT_FLOAT_EQ(Alpha(controller()->_frontDirtTexture), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(controller()->_backFoamTexture), 0.0f);
}

TEST_F(FanCleaningTest, TheTowelHalfWayGoesBackAndTheSwitchCountsOnce) {
    Open();
    TakeApart();
    WaitForTheSceneChange();
    WashBandAndBlades();
    WashGrilles();
    WaitForTheSceneChange();
    // The switch cannot be reached before its trays come in.
    finger.Tap(At(Switch()));
    StepSeconds(1.5, true);
    EXPECT_FALSE(Switch()->IsOn());
    Use(controller()->_featherDusterTool.get(), kHeadRows);
    ASSERT_EQ(CleaningController::CurrentStep(), 7);
    CleaningTool* towel = controller()->_towelTool.get();
    const Vector3 home = At(towel);
    Use(towel, kStandRows, 0.3f);
    EXPECT_EQ(CleaningController::CurrentStep(), 7);
    EXPECT_NEAR(At(towel).y, home.y, 1e-3);
    Use(towel, kStandRows);
    StepSeconds(0.7, true);
    ASSERT_EQ(CleaningController::CurrentStep(), 8);
    EXPECT_FALSE(towel->gameObject()->activeSelf());
    finger.Tap(At(Switch()));
    StepSeconds(0.2, true);
    EXPECT_TRUE(Switch()->IsOn());
    EXPECT_FALSE(Switch()->GetComponent<engine::FingerSelectable>()->enabled()) << "the switch takes a second tap";
    finger.Tap(At(Switch()));
    ASSERT_TRUE(StepUntilWin());
    EXPECT_TRUE(Switch()->IsOn());
    EXPECT_EQ(CleaningController::CurrentStep(), 8);
    ExpectNoErrors();
}

TEST_F(FanCleaningTest, BadSceneValuesAreLoggedAndPlayedWithTheDefault) {
    ASSERT_TRUE(LoadLevel(kLevelId, [] {
        BuildFanCleaningScene();
        auto* level = engine::FindObjectOfType<FanCleaningController>(true);
        level->_maxStep = 10;
        level->_steps.pop_back();
    }));
    Step();
    ExpectLog("FanCleaning: _maxStep 10 does not match the level's 8 steps; using 8");
    ExpectLog("Level21: _steps holds 2 scenes, not 3; the level stops at the last one");
    EXPECT_EQ(controller()->_maxStep, 8);
    FirstTouch();
    TakeApart();
    WaitForTheSceneChange();
    WashBandAndBlades();
    WashGrilles();
    WaitForTheSceneChange();
    ExpectLog("Level21: no scene after scene 2 of _steps");
    EXPECT_EQ(controller()->SceneIndex(), 1);
}

}  // namespace
