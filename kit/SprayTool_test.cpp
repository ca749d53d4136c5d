/*
 * Drives a spray tool with the scripted finger through a full spray, a release during the spray, a
 * release short of the target and a hold in the wrong step. Each test reads the tool's pose along
 * with the counts of sprays, returns and selection changes that SetUp gathers from its events.
 */
#include "kit/SprayTool.h"

#include "kit/ToolFixture.h"

namespace kit_test {
namespace {

using Games::Common::SprayTool;

class SprayToolTest : public ToolFixture {
protected:
    void SetUp() override {
        ToolFixture::SetUp();
        Zone("Mirror", {0, 2, 0}, {1, 1}, "Target");
        spray = MakeTool<SprayTool>("Spray", {0, -3, 0});
        // The same point as the starting position, so a test can press at (0, -3, 0) again once
        // the tool is back.
        spray->_showPos = {0, -3, 0};
        spray->_activeSteps = {1};
        spray->_targetLayer = Layers::GetMask({"Target"});
        auto* nozzle = GameObject::Create("Nozzle", spray->transform());
        nozzle->transform()->SetLocalPosition({0, 0.3f, 0});
        spray->_checkPoint = nozzle->transform();
        spray->_sprayPos = {0.5f, 1.5f, 0};
        spray->onCompleted.Add([this] { ++sprays; });
        spray->onSelected.Add([this](bool selected) { selections.push_back(selected); });
        spray->_onBacked.AddListener([this] { ++backs; });
        Go(spray);
    }
    SprayTool* spray = nullptr;
    int sprays = 0, backs = 0;
    std::vector<bool> selections;
};

TEST_F(SprayToolTest, SpraysOnceOverItsTargetThenLetsGoAndReturns) {
    finger.Press(Vector3{0, -3, 0});
    // The nozzle sits 0.3 above the tool, so at y 1.8 it is at 2.1, close to the zone's centre at
    // y 2.
    finger.MoveTo(Vector3{0, 1.8f, 0}, 10);
    EXPECT_TRUE(spray->IsSprayed());
    EXPECT_FALSE(Dragging(spray)) << "it stops following the finger";
    finger.MoveTo(Vector3{-2, -1, 0}, 5);
    // The move to _sprayPos takes 0.3 s and onCompleted follows it, so both can be checked from
    // here.
    StepSeconds(0.3, true);
    EXPECT_EQ(spray->transform()->localPosition(), (Vector3{0.5f, 1.5f, 0})) << "in the spraying pose";
    EXPECT_EQ(sprays, 1);

    StepSeconds(1.0, true);
    EXPECT_EQ(selections, (std::vector<bool>{true, false})) << "let go by itself, the finger still down";
    EXPECT_TRUE(finger.isDown());
    StepSeconds(0.35, true);
    EXPECT_EQ(spray->transform()->localPosition(), (Vector3{0, -3, 0}));
    EXPECT_TRUE(Interactable(spray) && Dragging(spray));
    EXPECT_EQ(backs, 2) << "the forced release and the extra Deactivate each send it back";
    // The tool was already deselected by its own coroutine, so lifting the finger must not add a
    // third selection entry.
    finger.Release();
    EXPECT_EQ(sprays, 1);
    EXPECT_EQ(selections.size(), 2u);
}

TEST_F(SprayToolTest, AReleaseWhileSprayingChangesNothingButThePose) {
    finger.Press(Vector3{0, -3, 0});
    finger.MoveTo(Vector3{0, 1.8f, 0}, 10);
    ASSERT_TRUE(spray->IsSprayed());
    // Deactivate returns early while IsSprayed() is true, so the release is announced but the
    // coroutine keeps running.
    finger.Release();
    EXPECT_EQ(selections, (std::vector<bool>{true, false}));
    StepSeconds(0.5, true);
    EXPECT_EQ(spray->transform()->localPosition(), (Vector3{0.5f, 1.5f, 0})) << "not sent back yet";
    EXPECT_EQ(sprays, 1);
    // With the 0.5 s above this makes 1.7 s: 0.3 s of moving, 1 s of waiting, and the rest for the
    // way back.
    StepSeconds(1.2, true);
    EXPECT_EQ(spray->transform()->localPosition(), (Vector3{0, -3, 0})) << "back when the spray is done";
    EXPECT_TRUE(Interactable(spray));
    EXPECT_FALSE(spray->IsSprayed());
}

TEST_F(SprayToolTest, ReleasedShortOfItsTargetItGoesStraightBack) {
    finger.Press(Vector3{0, -3, 0});
    // Here the nozzle is at (1.5, 0.3), away from the zone, so the coroutine is still polling when
    // the release stops it.
    finger.MoveTo(Vector3{1.5f, 0, 0}, 10);
    finger.Release();
    EXPECT_FALSE(Interactable(spray));
    StepSeconds(0.35, true);
    EXPECT_EQ(spray->transform()->localPosition(), (Vector3{0, -3, 0}));
    EXPECT_EQ(sprays, 0);
    EXPECT_EQ(backs, 1);

    // Out of its step it never sprays, even over the target.
    SetStep(2);
    // Only step 1 is in _activeSteps, so Activate starts no coroutine and nothing looks for the
    // target during the 1.5 s hold.
    finger.Press(Vector3{0, -3, 0});
    finger.MoveTo(Vector3{0, 1.8f, 0}, 10);
    StepSeconds(1.5, true);
    EXPECT_FALSE(spray->IsSprayed());
    finger.Release();
    EXPECT_EQ(sprays, 0);
}

}  // namespace
}  // namespace kit_test
