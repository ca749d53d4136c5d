/*
 * Builds tools through CreateTool and drives them with a simulated finger, checking the wired
 * values first and then the behaviour that follows from them. One tool starts in its tray, the
 * other starts put away with a tray place of its own.
 */
#include "kit/ToolBuilder.h"

#include "kit/DraggableTool.h"
#include "kit/ToolFixture.h"

namespace kit_test {
namespace {

using Games::Common::CreateTool;
using Games::Common::DraggableTool;

class ToolBuilderTest : public ToolFixture {};

TEST_F(ToolBuilderTest, ATrayToolIsPickedAndDraggedAboveTheFinger) {
    const Vector3 tray{0, -3, 0};
    auto* tool = CreateTool<DraggableTool>("Sponge", nullptr,
                                           {.look = {.position = tray, .size = {1, 1}, .label = "Sponge"},
                                            .lift = 1.5f,
                                            .hidePos = tray - Vector3{0, 3, 0},
                                            .steps = {1}});
    EXPECT_EQ(tool->GetComponent<SpriteRenderer>()->sortingLayerName(), "DeselectedItem");
    ASSERT_NE(tool->GetComponent<BoxCollider2D>(), nullptr);
    // No showPos was given, so the builder falls back to the starting position.
    EXPECT_EQ(tool->_showPos, tray) << "it rests where it starts";
    EXPECT_EQ(tool->_hidePos, (Vector3{0, -6, 0}));
    Step();
    finger.Press(tray);
    finger.MoveTo({0, 0, 0}, 10);
    // The finger stands at y 0 and the lift is 1.5, so the pivot is expected at 1.5.
    EXPECT_NEAR(tool->transform()->position().y, 1.5f, 0.05f) << "held above the finger";
    finger.Release();
}

TEST_F(ToolBuilderTest, AToolStartingPutAwayKnowsItsTrayAndReportsAWrongStepAtItsPivot) {
    // The zone spans y 0.7 to 1.3. The razor has no lift, so its pivot ends at y 1, inside it.
    Zone("Skin", {0, 1, 0}, {2, 0.6f}, "Skin");
    const Vector3 tray{0, -3, 0};
    auto* tool = CreateTool<DraggableTool>("Razor", nullptr,
                                           {.look = {.position = tray, .size = {1, 1}},
                                            .showPos = tray + Vector3{1, 0, 0},
                                            .hidePos = tray,
                                            .steps = {2},
                                            .layerCheck = Layers::GetMask({"Skin"})});
    EXPECT_EQ(tool->_showPos, (Vector3{1, -3, 0}));
    EXPECT_EQ(tool->_activeSteps, std::vector<int>{2});
    Step();
    finger.Press(tray);
    finger.MoveTo({0, 1, 0}, 10);
    finger.Release();
    // The fixture clears the haptic calls and starts at step 1, so the single heavy one comes from
    // this drag.
    EXPECT_EQ(HeavyHaptics(), 1) << "step 1 is not the razor's: touching the skin is a wrong step";
}

}  // namespace
}  // namespace kit_test
