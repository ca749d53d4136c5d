// The facilities wired together as the game runs them: the finger reaches UI buttons through the input
// facility, a finger that lands on UI selects nothing behind it, and 2D queries follow the draw order.
#include "engine/ui/FacilityHooks.h"

#include "engine/input/FingerSelectable.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// A scene with a main camera, a raycasting canvas and one centred button whose clicks are counted.
// It relies on the real hooks, so input, UI and physics are exercised together.
class FacilityHooks : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>();
        RectTransform* canvasRt = CreateUIObject("Canvas");
        // Places the canvas at once, so it is laid out before a test runs its first frame.
        canvasRt->gameObject()->AddComponent<Canvas>()->Refresh();
        canvasRt->gameObject()->AddComponent<GraphicRaycaster>();
        RectTransform* rt = CreateUIObject("Button", canvasRt);
        rt->SetSizeDelta({300, 300});
        rt->gameObject()->AddComponent<Image>();
        button = rt->gameObject()->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }
    // Makes a selectable sprite piece with a box collider. The layer and order feed the draw order
    // that 2D queries compare.
    GameObject* Piece(const char* name, Vector3 at, const std::string& layer, int order) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSortingLayerName(layer);
        r->sortingOrder = order;
        go->AddComponent<BoxCollider2D>();
        go->AddComponent<FingerSelectable>();
        return go;
    }
    Button* button = nullptr;
    // Raised by the button's listener, so a click delivered twice would show as 2.
    int clicks = 0;
};

// Covers the pointer source hook: the press and release reach the button only by way of the input
// facility's touches.
TEST_F(FacilityHooks, TheFingerClicksUiButtonsThroughTheInputFacility) {
    finger.PressScreen({540, 960});  // the canvas centre
    finger.Release();
    Step();
    EXPECT_EQ(clicks, 1);
}

// Covers the UI hit-test hook. The piece lies at the world origin, straight ahead of the camera
// and so behind the centred button. The second half shows that the piece type can be selected at
// all, so the first result is not trivially true.
TEST_F(FacilityHooks, AFingerThatLandsOnUiSelectsNothingBehindIt) {
    auto* behind = Piece("Behind", {0, 0, 0}, "Item", 0);
    finger.PressScreen({540, 960});
    Step();
    EXPECT_FALSE(behind->GetComponent<FingerSelectable>()->IsSelected());
    finger.Release();
    // Away from the button the same finger picks the piece up.
    auto* away = Piece("Away", {0, -6, 0}, "Item", 0);
    finger.Press(Vector3{0, -6, 0});
    Step();
    EXPECT_TRUE(away->GetComponent<FingerSelectable>()->IsSelected());
    finger.Release();
}

// Three pieces share one spot. "Low" has the highest order, 50, and "Item" is made last, yet
// "Selected" must win with order 0: the sorting layer outranks both the order within a layer and
// the order of creation.
TEST_F(FacilityHooks, QueriesReturnThePieceDrawnOnTop) {
    Piece("Low", {3, 3, 0}, "Default", 50);
    Piece("Selected", {3, 3, 0}, "SelectedItem", 0);
    Piece("Item", {3, 3, 0}, "Item", 10);
    Collider2D* hit = Physics2D::OverlapPoint({3, 3});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->gameObject()->name(), "Selected");
}

}  // namespace
