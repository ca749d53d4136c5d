// The bathroom played with the finger: the floor's liquid, brush and shower, then the toilet's, the shower
// again last; a tool let go before its work is done or used out of its step only goes back to its tray.
#include <vector>

#include "minigames/care/ToiletCleaning/ToiletCleaning.h"
#include "tests/support/LevelFixture.h"

namespace {

using namespace Games::ToiletCleaning;
using engine::Vector3;
using Games::Common::CleaningTool;

constexpr int kLevelId = 27;

class ToiletCleaningTest : public testing_support::LevelFixture {
protected:
    void Open() {
        ASSERT_TRUE(LoadLevel(kLevelId));
        FirstTouchAt({540, 1650});  // on the bare floor between the tiles and the tray
        ASSERT_EQ(state(), GameState::Playing);
    }
    ToiletCleaning* level() const { return engine::FindObjectOfType<ToiletCleaning>(); }
    static Vector3 At(const engine::Component* c) { return c->transform()->position(); }
    enum Area { kFloorArea, kToiletArea };
    // A zigzag over the floor or the bowl; `share` of its rows.
    static std::vector<Vector3> Over(Area area, Vector3 from, float share = 1.0f) {
        const float halfW = area == kFloorArea ? 4.6f : 1.7f;
        const float top = area == kFloorArea ? -0.9f : 3.7f;
        const int rows = area == kFloorArea ? 7 : 5;
        std::vector<Vector3> path{from};
        bool right = true;
        for (int n = 0; n < rows && n < rows * share; ++n, right = !right) {
            const float y = top - 0.65f * static_cast<float>(n);
            path.push_back({right ? -halfW : halfW, y, 0});
            path.push_back({right ? halfW : -halfW, y, 0});
        }
        return path;
    }
    void Use(CleaningTool* tool, Area area, float share = 1.0f) {
        finger.Press(At(tool));
        finger.DragAlong(Over(area, At(tool), share), 140);
        finger.Release();
        StepSeconds(0.6, true);
    }
    struct Use_ {
        engine::Ref<CleaningTool> ToiletCleaning::*tool;
        Area area;
    };
    static constexpr Use_ kOrder[] = {
        {&ToiletCleaning::_floorCleaner, kFloorArea},  {&ToiletCleaning::_floorBrush, kFloorArea},
        {&ToiletCleaning::_shower, kFloorArea},        {&ToiletCleaning::_toiletCleaner, kToiletArea},
        {&ToiletCleaning::_toiletBrush, kToiletArea}, {&ToiletCleaning::_shower, kToiletArea},
    };
    CleaningTool* ToolOf(int step) const { return (level()->*kOrder[step - 1].tool).get(); }
    static float Alpha(const engine::Ref<::PaintableTexture>& layer) { return layer->Paintable()->materialColor().a; }
    static float Ratio(const engine::Ref<::PaintableTexture>& layer) { return layer->ChangeCounter()->Ratio(); }
};

TEST_F(ToiletCleaningTest, PlayedToItsWin) {
    Open();
    EXPECT_TRUE(Screenshot("toilet_cleaning_start"));
    for (int step = 1; step <= ToiletCleaning::kSteps; ++step) {
        ASSERT_EQ(CleaningController::CurrentStep(), step);
        EXPECT_FALSE(game()->IsFinished());
        Use(ToolOf(step), kOrder[step - 1].area);
        if (step == 2) {
            EXPECT_TRUE(Screenshot("toilet_cleaning_floor_foam"));
        }
        if (step == 3) {
            EXPECT_NEAR(Alpha(level()->_floorDirtTexture), 0, 1e-3) << "the floor's dirt rinsed off";
            EXPECT_TRUE(level()->_cleaningVfx->activeSelf());
            EXPECT_GT(Alpha(level()->_toiletDirtTexture), 0.9f) << "the toilet is still dirty";
        }
    }
    ExpectWin();
    EXPECT_NEAR(Alpha(level()->_toiletDirtTexture), 0, 1e-3);
    EXPECT_EQ(SavedStars(kLevelId), 3);
    ASSERT_TRUE(StepUntilResult());
    StepSeconds(2.0);
    EXPECT_TRUE(Screenshot("toilet_cleaning_result"));
    ExpectNoErrors();
}

TEST_F(ToiletCleaningTest, AReleaseWithTheWorkUndoneOnlyReturnsTheTool) {
    Open();
    struct Case {
        const char* what;
        engine::Ref<CleaningTool> ToiletCleaning::*tool;
        Area area;
        float share;
    } cases[] = {
        {"the floor liquid let go half-way", &ToiletCleaning::_floorCleaner, kFloorArea, 0.3f},
        {"the toilet liquid before the floor's", &ToiletCleaning::_toiletCleaner, kToiletArea, 1.0f},
        {"the shower before any liquid", &ToiletCleaning::_shower, kFloorArea, 1.0f},
    };
    for (const Case& c : cases) {
        CleaningTool* tool = (level()->*c.tool).get();
        const Vector3 home = At(tool);
        Use(tool, c.area, c.share);
        EXPECT_EQ(CleaningController::CurrentStep(), 1) << c.what;
        EXPECT_NEAR(Vector3::Distance(At(tool), home), 0, 1e-3) << c.what << ": not back in the tray";
        EXPECT_LT(Ratio(level()->_floorSoapTexture), 0.99f) << c.what << ": the liquid was filled in";
    }
    // The step is still there to be done, and the floor liquid painted the first time still counts.
    Use(level()->_floorCleaner.get(), kFloorArea);
    EXPECT_EQ(CleaningController::CurrentStep(), 2);
    EXPECT_NEAR(Ratio(level()->_floorSoapTexture), 1, 1e-3) << "filled on completion";
}

// The shower's two steps: the first rinses the floor and only the floor, the second the toilet.
TEST_F(ToiletCleaningTest, TheShowerRinsesTheFloorInStepThreeAndTheToiletAfter) {
    Open();
    for (int step = 1; step <= 3; ++step) Use(ToolOf(step), kOrder[step - 1].area);
    ASSERT_EQ(CleaningController::CurrentStep(), 4);
    EXPECT_NEAR(Alpha(level()->_floorFoamTexture), 0, 1e-3);
    EXPECT_NEAR(Alpha(level()->_floorSoapTexture), 0, 1e-3);
    EXPECT_GT(Alpha(level()->_toiletDirtTexture), 0.9f);
    level()->_cleaningVfx->SetActive(false);  // to see whether the second rinse shows it again
    for (int step = 4; step <= 6; ++step) Use(ToolOf(step), kOrder[step - 1].area);
    EXPECT_NEAR(Alpha(level()->_toiletFoamTexture), 0, 1e-3);
    EXPECT_NEAR(Alpha(level()->_toiletSoapTexture), 0, 1e-3);
    EXPECT_FALSE(level()->_cleaningVfx->activeSelf()) << "the sparkle is the floor's";
    ExpectWin();
}

}  // namespace
