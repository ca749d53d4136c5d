// The finger drag: pinned, along an axis and free, with the move reports the tools rely on.
#include <cmath>

#include "kit/KitFixture.h"

namespace Games::Common {
namespace {

using engine::Vector2;
using engine::Vector3;

// Reports from all draggables of a test collect in one list, so the tests that loop over cases and
// count reports clear it at the start of each case.
class DragTranslateTest : public KitFixture {
protected:
    // A plain draggable square (no item) at `position`, with its move reports counted.
    DragTranslate* MakeDraggable(Vector3 position) {
        auto* go = engine::GameObject::Create("Draggable");
        go->transform()->SetPosition(position);
        go->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
        go->AddComponent<engine::FingerSelectable>();
        auto* drag = go->AddComponent<DragTranslate>();
        drag->OnDrag().AddListener([this](Vector2 delta) { drags.push_back(delta); });
        return drag;
    }
    // 1920 pixels show 10 world units, so one unit of finger movement is 192 pixels.
    static constexpr float kPixelsPerUnit = 1920.0f / 10.0f;
    std::vector<Vector2> drags;
};

// Relies on the defaults, pinned and with negative damping, so the pivot arrives in the very frame
// of the press. In the second case a press at (1.2, 0.9) with offset (0, 1.5) puts it at (1.2,
// 2.4), with z still 2.
TEST_F(DragTranslateTest, PinnedPutsThePivotOnTheFingerPlusTheOffsetAtOnce) {
    struct Case {
        const char* what;
        Vector2 offset;
        Vector3 start;  // z must survive the drag
        Vector2 press;  // where on the object the finger goes down
    };
    const Case cases[] = {
        {"no offset, pressed off the pivot", {0, 0}, {0, 0, 0}, {0.3f, -0.2f}},
        {"held above the finger", {0, 1.5f}, {1, 1, 2}, {1.2f, 0.9f}},
        {"offset sideways", {-0.5f, 0}, {-1, -2, 0}, {-1, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DragTranslate* drag = MakeDraggable(c.start);
        drag->_offset = c.offset;
        Step();
        engine::Transform* t = drag->transform();
        finger.Press(c.press);
        ExpectNear(t->position(), {c.press.x + c.offset.x, c.press.y + c.offset.y, c.start.z});
        finger.MoveTo(Vector2{2, 3}, 4);
        ExpectNear(t->position(), {2 + c.offset.x, 3 + c.offset.y, c.start.z});
        finger.Release();
        // Removed before the next case, so that a later press cannot land on this object.
        engine::Object::DestroyImmediate(drag->gameObject());
    }
}

TEST_F(DragTranslateTest, PinnedWithDampingCoversItsShareOfTheWayEachFrame) {
    DragTranslate* drag = MakeDraggable({0, 0, 0});
    drag->damping = 10;
    Step();
    finger.Press(Vector2{0.4f, 0});  // within the square, off the pivot
    float afterPress = drag->transform()->position().x;
    // The press takes one frame of 1/60 s: 1 - e^(-1/6) is about 0.154, so the pivot covers 0.061
    // of the 0.4.
    EXPECT_NEAR(afterPress, 0.4f * (1 - std::exp(-10.0f / 60.0f)), 1e-4f);

    // A still finger keeps pulling; a 0.1 s frame covers 1 - e^-1 of what is left.
    engine().Frame(0.1);
    // Of the 0.339 that is left, 63% is covered, which brings the pivot to about 0.275.
    float expected = afterPress + (0.4f - afterPress) * (1 - std::exp(-1.0f));
    EXPECT_NEAR(drag->transform()->position().x, expected, 1e-4f);
    // The object moved but the finger did not, and only finger movement is reported.
    EXPECT_TRUE(drags.empty());
}

// The movement is projected on the object's own axis, so its rotation matters. Turned by 90
// degrees, up is (-1, 0), and a move of (-1, 0.5) keeps only its sideways part, (-1, 0).
TEST_F(DragTranslateTest, AxisModeMovesOnlyAlongTheChosenAxis) {
    struct Case {
        const char* what;
        float axisY;
        float angle;  // object's z rotation
        float sensitivity;
        Vector2 move;      // finger movement in world units
        Vector2 expected;  // object displacement
    };
    const Case cases[] = {
        {"up axis ignores a sideways move", 1, 0, 1, {1, 0}, {0, 0}},
        {"up axis follows the vertical part", 1, 0, 1, {1, 0.5f}, {0, 0.5f}},
        {"right axis follows the sideways part", 0, 0, 1, {1, 0.5f}, {1, 0}},
        {"turned a quarter, up points left", 1, 90, 1, {-1, 0.5f}, {-1, 0}},
        {"sensitivity scales the move", 0, 0, 2, {0.5f, 0}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        drags.clear();
        DragTranslate* drag = MakeDraggable({0, 0, 0});
        drag->_usePivot = false;
        drag->_useSnap = true;
        drag->_axis = {0, c.axisY};
        drag->sensitivity = c.sensitivity;
        drag->transform()->SetEulerAngles({0, 0, c.angle});
        Step();
        finger.Press(Vector2{0, 0});
        // Done in a single frame, so exactly one report holding the whole move is expected.
        finger.MoveTo(c.move, 1);
        ExpectNear(drag->transform()->position(), {c.expected.x, c.expected.y, 0});
        // Reported in screen pixels, before sensitivity, even when nothing moved.
        ASSERT_EQ(drags.size(), 1u);
        // For the move (1, 0.5) the report is (192, 96), whichever part of it the axis let
        // through.
        EXPECT_NEAR(drags[0].x, c.move.x * kPixelsPerUnit, 0.01f);
        EXPECT_NEAR(drags[0].y, c.move.y * kPixelsPerUnit, 0.01f);
        finger.Release();
        engine::Object::DestroyImmediate(drag->gameObject());
    }
}

// Only the finger's movement counts, not where it grabbed the object. The finger travels (2, -1),
// halved by the sensitivity to (1, -0.5), which takes the pivot from (1, 1) to (2, 0.5). Five
// frames of movement give five reports.
TEST_F(DragTranslateTest, FreeModeFollowsTheFingerMovementExactly) {
    DragTranslate* drag = MakeDraggable({1, 1, 0});
    drag->_usePivot = false;
    drag->sensitivity = 0.5f;
    Step();
    finger.Press(Vector2{1.4f, 1.4f});
    ExpectNear(drag->transform()->position(), {1, 1, 0});  // no jump to the finger
    finger.MoveTo(Vector2{3.4f, 0.4f}, 5);
    ExpectNear(drag->transform()->position(), {2, 0.5f, 0});
    EXPECT_EQ(drags.size(), 5u);
}

TEST_F(DragTranslateTest, AStillFingerReportsNoMoveInAnyMode) {
    struct Case {
        const char* what;
        bool usePivot, useSnap;
    };
    for (const Case& c :
         {Case{"pinned", true, false}, Case{"axis", false, true}, Case{"free", false, false}}) {
        SCOPED_TRACE(c.what);
        drags.clear();
        DragTranslate* drag = MakeDraggable({0, 0, 0});
        drag->_usePivot = c.usePivot;
        drag->_useSnap = c.useSnap;
        drag->_axis = {0, 1};
        Step();
        finger.Press(Vector2{0.2f, 0.2f});
        // In the pinned case the press, 0.2 off the pivot in x and y, has already shifted the
        // object. That shift must not count as a drag either.
        finger.Hold(5);
        EXPECT_TRUE(drags.empty());
        finger.Release();
        engine::Object::DestroyImmediate(drag->gameObject());
    }
}

TEST_F(DragTranslateTest, OnlyTheFingerThatPickedItUpMovesIt) {
    DragTranslate* drag = MakeDraggable({0, 0, 0});
    drag->_usePivot = false;
    Step();
    // A second finger with its own index, which goes down on empty space and so never selects the
    // object.
    testing_support::Finger other{this, 1};
    other.Press(Vector2{2, 2});  // on nothing
    other.MoveTo(Vector2{3, 3}, 3);
    ExpectNear(drag->transform()->position(), {0, 0, 0});
    EXPECT_TRUE(drags.empty());

    finger.Press(Vector2{0, 0});
    // Both fingers are down now. If the other one were counted too, its movement would drag the
    // object along.
    other.MoveTo(Vector2{2, 2}, 3);
    ExpectNear(drag->transform()->position(), {0, 0, 0});
    finger.MoveTo(Vector2{-1, 0}, 2);
    ExpectNear(drag->transform()->position(), {-1, 0, 0});
}

// The pinned path gives up before reporting, while the axis and free paths log the error and still
// report the finger's movement. Two frames of movement therefore give two errors in each mode, but
// two reports only in the last two.
TEST_F(DragTranslateTest, WithoutACameraItStaysPutAndLogs) {
    struct Case {
        const char* what;
        bool usePivot, useSnap;
        const char* error;
        bool reportsMoves;
    };
    const Case cases[] = {
        {"pinned", true, false, "Camera is null!", false},
        {"axis", false, true, "Failed to find camera. Either tag your camera as MainCamera", true},
        {"free", false, false, "Failed to find camera. Either tag your camera as MainCamera", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        drags.clear();
        log().Clear();
        DragTranslate* drag = MakeDraggable({0, 0, 0});
        drag->_usePivot = c.usePivot;
        drag->_useSnap = c.useSnap;
        drag->_axis = {0, 1};
        Step();
        finger.Press(Vector2{0.2f, 0.2f});
        // Taken after the press, because in pinned mode the press itself moves the pivot to the
        // finger.
        Vector3 before = drag->transform()->position();
        camera->SetEnabled(false);
        // Given in screen pixels, 50 a frame, so the move needs no conversion from world units
        // while the camera is off.
        finger.MoveToScreen(finger.screenPosition() + Vector2{0, 100}, 2);
        ExpectNear(drag->transform()->position(), before);
        EXPECT_EQ(log().Count(c.error), 2);
        EXPECT_EQ(drags.size(), c.reportsMoves ? 2u : 0u);
        // Back on before the next case, whose press is given in world units.
        camera->SetEnabled(true);
        finger.Release();
        engine::Object::DestroyImmediate(drag->gameObject());
    }
}

}  // namespace
}  // namespace Games::Common
