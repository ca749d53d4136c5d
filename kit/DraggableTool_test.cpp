/*
 * Drives a tool through presses, moves and releases of a simulated finger, then reads back haptic
 * calls, pose, sorting layer, sprite and alpha. A test sets the tool's fields before it hands the
 * tool to Go, and steps time forward before it reads what a tween changes. The zone tests rest on
 * arithmetic: a zone reaches half its height above and below its centre, and the probe must end
 * inside or short of that span.
 */
#include "kit/DraggableTool.h"

#include "kit/ToolFixture.h"

namespace kit_test {
namespace {

using Games::Common::CheckType;
using Games::Common::DraggableTool;

class DraggableToolTest : public ToolFixture {
protected:
    // A razor in its tray at (0, -3), right in step 2, with its tip 0.4 above its pivot.
    DraggableTool* MakeRazor(Vector3 at = {0, -3, 0}) {
        auto* razor = MakeTool<DraggableTool>("Razor", at);
        razor->_showPos = at;
        razor->_hidePos = at + Vector3{0, -3, 0};
        razor->_activeSteps = {2};
        auto* tip = GameObject::Create("Tip", razor->transform());
        tip->transform()->SetLocalPosition({0, 0.4f, 0});
        razor->_checkPoint = tip->transform();
        razor->_layerCheck = Layers::GetMask({"Skin"});
        return razor;
    }
    SpriteRenderer* Renderer(Component* tool) { return tool->GetComponent<SpriteRenderer>(); }
};

// The fixture's current step is not the razor's step 2, so touching the zone is a mistake worth
// one heavy haptic. The second grab shows that the limit is kept per grab, not per tool.
TEST_F(DraggableToolTest, AWrongStepGrabOverASensitiveZoneReportsOnceAGrab) {
    struct Case {
        const char* what;
        CheckType type;
        Vector3 over;  // where the finger lingers
    } cases[] = {
        {"the tip probe", CheckType::Point, {0, 1.6f, 0}},
        {"the box probe", CheckType::Box, {0, 1.4f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The count runs on across cases; without this the box case would start from the 2 left by
        // the tip case.
        Haptics::ClearCalls();
        // The tip reaches y 2 or a little more (the tool is zoomed); the unscaled box probe reaches 1.7.
        GameObject* skin = Zone("Skin", {0, 2.2f, 0}, {2, 0.6f}, "Skin");
        DraggableTool* razor = MakeRazor();
        razor->_checkType = c.type;
        // Without a tip, a report can come from the box alone.
        if (c.type == CheckType::Box) razor->_checkPoint = nullptr;
        // The box's top is at 1.4 + 0.3 = 1.7. A zone centred on 2.2 starts at 1.9, out of its
        // reach; centred on 1.95 it starts at 1.65, so the two overlap by 0.05.
        if (c.type == CheckType::Box) skin->transform()->SetPosition({0, 1.95f, 0});
        Go(razor);
        finger.Press(Vector3{0, -3, 0});
        // For the tip case, pivot y 1.6 puts the tip at 2.0, or at 1.6 + 0.4 * 1.2 = 2.08 when
        // zoomed, above the zone's lower edge at 1.9.
        finger.MoveTo(c.over, 10);
        // Sways 0.2 to either side, inside the zone's half width of 1, so contact never breaks and
        // a report per move would show in the count.
        for (int i = 0; i < 20; ++i) finger.MoveTo(c.over + Vector3{i % 2 ? 0.2f : -0.2f, 0, 0}, 2);
        finger.Release();
        EXPECT_EQ(HeavyHaptics(), 1) << "one report, however long it stays";
        EXPECT_FALSE(razor->IsCompleted());

        finger.Press(c.over);
        finger.MoveTo(c.over + Vector3{0.1f, 0, 0}, 3);
        finger.Release();
        EXPECT_EQ(HeavyHaptics(), 2) << "the next grab reports again";
        Object::DestroyImmediate(razor->gameObject());
        Object::DestroyImmediate(skin);
    }
}

// Covers two ways to stay quiet: the wrong step with the tip short of the zone, then the right
// step with the tip inside it. The zone spans 1.7 to 2.3; the zoomed tip ends at 1.48 in the first
// grab and at 2.08 in the second.
TEST_F(DraggableToolTest, TheRightStepOrAnUntouchedZoneReportsNothing) {
    Zone("Skin", {0, 2, 0}, {2, 0.6f}, "Skin");
    DraggableTool* razor = MakeRazor();
    Go(razor);
    finger.Press(Vector3{0, -3, 0});
    finger.MoveTo(Vector3{0, 1, 0}, 10);  // the tip stays below the zone
    finger.Release();
    EXPECT_EQ(HeavyHaptics(), 0);

    SetStep(2);
    finger.Press(Vector3{0, 1, 0});
    finger.MoveTo(Vector3{0, 1.6f, 0}, 10);
    finger.Release();
    EXPECT_EQ(HeavyHaptics(), 0);
    EXPECT_TRUE(razor->IsCompleted()) << "a plain tool is complete in its own step";
}

TEST_F(DraggableToolTest, ABoxProbeWithoutABoxColliderFallsBackToThePoint) {
    Zone("Skin", {0, 2, 0}, {2, 0.6f}, "Skin");
    DraggableTool* razor = MakeRazor();
    // The circle takes over as what the finger grabs, so the tool can still be picked up once its
    // box is gone.
    Object::DestroyImmediate(razor->GetComponent<BoxCollider2D>());
    razor->gameObject()->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    razor->_checkType = CheckType::Box;
    Go(razor);
    ExpectLog("Something went wrong!");
    EXPECT_EQ(razor->_checkType, CheckType::Point);
    finger.Press(Vector3{0, -3, 0});
    finger.MoveTo(Vector3{0, 1.6f, 0}, 10);
    finger.Release();
    EXPECT_EQ(HeavyHaptics(), 1) << "the tip still probes";
}

// Both passes make the same grab and differ in when layer and sprite return to the idle look: with
// _updateAfterBack they wait for OnBack to finish, without it the release is enough. The scale
// returns at release either way.
TEST_F(DraggableToolTest, PickUpLooksAndTheReleasedLookWaitForTheTrayWhenAsked) {
    for (bool afterBack : {true, false}) {
        SCOPED_TRACE(afterBack ? "after back" : "at release");
        DraggableTool* razor = MakeRazor();
        auto idle = MakeShapeSprite({}), held = MakeShapeSprite({});
        razor->_sprites = {idle, held};
        razor->_updateVisual = true;
        razor->_updateAfterBack = afterBack;
        razor->_selectedRot = {0, 0, 30};
        Go(razor);

        finger.Press(Vector3{0, -3, 0});
        StepSeconds(0.35, true);
        EXPECT_EQ(Renderer(razor)->sortingLayerName(), "SelectedItem");
        EXPECT_EQ(Renderer(razor)->sprite, held);
        EXPECT_NEAR(razor->transform()->localScale().x, 1.2f, 1e-4f);
        EXPECT_NEAR(razor->transform()->localEulerAngles().z, 30, 1e-2f);

        finger.MoveTo(Vector3{1, 0, 0}, 5);
        finger.Release();
        StepSeconds(0.35, true);
        EXPECT_NEAR(razor->transform()->localScale().x, 1.0f, 1e-4f);
        EXPECT_EQ(razor->transform()->position(), (Vector3{1, 0, 0})) << "stays where it was let go";
        EXPECT_EQ(Renderer(razor)->sortingLayerName(), afterBack ? "SelectedItem" : "DeselectedItem");
        EXPECT_EQ(Renderer(razor)->sprite, afterBack ? held : idle);

        razor->OnBack(true);
        StepSeconds(0.35, true);
        EXPECT_EQ(razor->transform()->position(), (Vector3{0, -3, 0}));
        EXPECT_EQ(Renderer(razor)->sortingLayerName(), "DeselectedItem");
        EXPECT_EQ(Renderer(razor)->sprite, idle);
        Object::DestroyImmediate(razor->gameObject());
    }
}

TEST_F(DraggableToolTest, ASortingGroupTakesTheLayerInsteadOfTheRenderers) {
    DraggableTool* razor = MakeRazor();
    auto* group = razor->gameObject()->AddComponent<SortingGroup>();
    Go(razor);
    finger.Press(Vector3{0, -3, 0});
    EXPECT_EQ(group->sortingLayerName(), "SelectedItem");
    EXPECT_EQ(Renderer(razor)->sortingLayerName(), "Default");
    finger.Release();
}

// The tool is made at (0, -6, 0) but shown at (0, -3, 0), so its start pose and its tray pose can
// be told apart.
TEST_F(DraggableToolTest, TrayMovesSwitchSelectionAndRaiseTheirEvents) {
    DraggableTool* razor = MakeRazor({0, -6, 0});
    razor->_showPos = {0, -3, 0};
    int showed = 0, hided = 0, backed = 0;
    razor->_onShowed.AddListener([&] { ++showed; });
    razor->_onHided.AddListener([&] { ++hided; });
    razor->_onBacked.AddListener([&] { ++backed; });
    Go(razor);
    razor->gameObject()->SetActive(false);

    razor->OnShow();
    EXPECT_TRUE(razor->gameObject()->activeSelf());
    StepSeconds(0.55, true);
    EXPECT_EQ(razor->transform()->localPosition(), (Vector3{0, -3, 0}));
    EXPECT_TRUE(Interactable(razor) && Dragging(razor));
    EXPECT_EQ(showed, 1);

    finger.Press(Vector3{0, -3, 0});
    finger.MoveTo(Vector3{1, 1, 0}, 5);
    finger.Release();
    razor->OnBack(false);
    EXPECT_FALSE(Interactable(razor) || Dragging(razor)) << "off at once";
    StepSeconds(0.35, true);
    EXPECT_EQ(razor->transform()->localPosition(), (Vector3{0, -3, 0}));
    EXPECT_FALSE(Interactable(razor)) << "OnBack(false) keeps it unselectable";
    EXPECT_EQ(backed, 1);
    // It already lies in its tray; this call is made to give selection and drag back.
    razor->OnBack(true);
    StepSeconds(0.35, true);
    EXPECT_TRUE(Interactable(razor) && Dragging(razor));

    // A leftover tilt, so that the zero angle checked at the end proves hiding resets the rotation
    // too.
    razor->transform()->SetLocalEulerAngles({0, 0, 45});
    razor->OnHide();
    EXPECT_FALSE(Interactable(razor) || Dragging(razor));
    StepSeconds(0.55, true);
    EXPECT_EQ(hided, 1);
    EXPECT_FALSE(razor->gameObject()->activeSelf());
    // MakeRazor set _hidePos to (0, -9, 0), so this is the place it was created at and not
    // _hidePos.
    EXPECT_EQ(razor->transform()->localPosition(), (Vector3{0, -6, 0})) << "back at its start pose";
    EXPECT_NEAR(razor->transform()->localEulerAngles().z, 0, 1e-3f);
}

TEST_F(DraggableToolTest, FadesTakeEveryRendererTogether) {
    DraggableTool* razor = MakeRazor();
    auto* blade = GameObject::Create("Blade", razor->transform())->AddComponent<SpriteRenderer>();
    blade->gameObject()->SetActive(false);  // inactive renderers fade too
    Go(razor);
    razor->FadeOut();
    EXPECT_FALSE(Interactable(razor));
    EXPECT_TRUE(Dragging(razor)) << "the fades leave the drag alone";
    StepSeconds(0.55, true);
    EXPECT_FLOAT_EQ(Renderer(razor)->color.a, 0.0f);
    EXPECT_FLOAT_EQ(blade->color.a, 0.0f);
    razor->FadeIn();
    StepSeconds(0.25, true);
    EXPECT_FALSE(Interactable(razor)) << "selectable again only when the fade is done";
    StepSeconds(0.3, true);
    EXPECT_FLOAT_EQ(Renderer(razor)->color.a, 1.0f);
    EXPECT_TRUE(Interactable(razor));
}

// Timeline from the press: nothing at 0.45 s, one call by 0.55 s, the second at about 2.0 s and so
// counted at 2.05 s. A loop still running would call again at about 3.5 s, within the 3 s stepped
// after the release.
TEST_F(DraggableToolTest, TheVibrationLoopRunsWhileHeld) {
    DraggableTool* razor = MakeRazor();
    razor->_useVibration = true;
    Go(razor);
    finger.Press(Vector3{0, -3, 0});
    StepSeconds(0.45, true);
    EXPECT_EQ(ConstantHaptics(), 0);
    StepSeconds(0.1, true);
    // Must be an ASSERT: the next lines read calls().back(), which needs at least one call.
    ASSERT_EQ(ConstantHaptics(), 1) << "the first after half a second";
    EXPECT_FLOAT_EQ(Haptics::calls().back().amplitude, 0.5f);
    EXPECT_FLOAT_EQ(Haptics::calls().back().duration, 0.5f);
    StepSeconds(1.5, true);
    EXPECT_EQ(ConstantHaptics(), 2) << "then one every 1.5 s";
    finger.Release();
    StepSeconds(3, true);
    EXPECT_EQ(ConstantHaptics(), 2) << "stops at release";
}

}  // namespace
}  // namespace kit_test
