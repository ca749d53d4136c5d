// The scene's pick-up switch and draw-order counter.
#include "core/DragController.h"
#include "core/SortingOrderController.h"
#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Each test starts with a main camera and one selectable piece, and the two counters record how
// often that piece is picked up and let go.
class DragControllerTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>();
        auto* go = GameObject::Create("Piece");
        go->AddComponent<BoxCollider2D>();
        piece = go->AddComponent<FingerSelectable>();
        piece->onSelected.AddListener([this] { ++selects; });
        piece->onDeselected.AddListener([this] { ++deselects; });
        Step();
    }
    FingerSelectable* piece = nullptr;
    int selects = 0, deselects = 0;
};

// The press makes one select and the switch-off one deselect; both counts then stay at 1 until the
// switch is on again and the next press makes the second select.
TEST_F(DragControllerTest, SwitchedOffMidDragItLetsGoAndPicksNothingUntilOnAgain) {
    finger.Press(Vector2{0, 0});
    ASSERT_TRUE(piece->IsSelected());

    DragController::Instance()->EnableSelect(false);
    EXPECT_FALSE(piece->IsSelected());
    EXPECT_EQ(deselects, 1);
    finger.MoveTo(Vector2{0.2f, 0}, 2);
    finger.Release();
    EXPECT_EQ(deselects, 1);  // the lift does not let go a second time

    // The same spot picked the piece up at the start, so a count still at 1 shows the switch
    // blocking it.
    finger.Tap(Vector2{0, 0});
    EXPECT_EQ(selects, 1);

    DragController::Instance()->EnableSelect(true);
    finger.Press(Vector2{0, 0});
    EXPECT_TRUE(piece->IsSelected());
    EXPECT_EQ(selects, 2);
}

TEST_F(DragControllerTest, SwitchesTheTouchControllerItIsGiven) {
    auto* touch = GameObject::Create("Touch")->AddComponent<TouchController>();
    auto* drag = GameObject::Create("DragController")->AddComponent<DragController>();
    // With this reference set, EnableSelect acts on it and does not ask TouchController::Get().
    drag->_leanTouch = touch;
    drag->EnableSelect(false);
    EXPECT_FALSE(touch->enabled());
    drag->EnableSelect(true);
    EXPECT_TRUE(touch->enabled());
}

TEST_F(DragControllerTest, EachSceneCountsDrawOrdersUpFromAHundred) {
    SortingOrderController* orders = SortingOrderController::Instance();
    EXPECT_EQ(orders->MaxSortingOrder(), 100);
    orders->NextSortingOrder();
    orders->NextSortingOrder();
    EXPECT_EQ(orders->MaxSortingOrder(), 102);

    // Destroyed at once, so the next Instance() call cannot return the counter that stands at 102;
    // `orders` must not be used past here.
    Object::DestroyImmediate(orders->gameObject());
    EXPECT_EQ(SortingOrderController::Instance()->MaxSortingOrder(), 100);
}

}  // namespace
