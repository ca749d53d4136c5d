/*
 * Tests how the camera components fit the view to a known screen size and how an anchor finds its
 * handler. Each test sets up its camera on a 9:16 screen, and the horizontal-camera test changes
 * the size to watch the view follow.
 */
#include "core/ViewportHandler.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Gives each test a 1080 by 1920 screen, an aspect of 0.5625, and a helper that makes a tagged
// main camera. The size is static state, so TearDown resets it before the engine goes down.
class CameraFit : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetSize(1080, 1920);  // 9:16
    }
    void TearDown() override {
        Screen::Reset();
        EngineFixture::TearDown();
    }
    Camera* MakeCamera(Vector3 at = {0, 0, -10}) {
        auto* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition(at);
        return go->AddComponent<Camera>();
    }
};

TEST_F(CameraFit, ConstraintsSizeTheCameraAndPlaceTheNinePoints) {
    struct Case {
        ViewportHandler::Constraint constraint;
        float width, height;
    };
    // Portrait fixes the height at 10, so the width is 10 * 0.5625 = 5.625. Landscape fixes the
    // width at 10, so the height is 10 / 0.5625 = 17.78.
    for (auto c : {Case{ViewportHandler::Constraint::Portrait, 5.625f, 10.0f},
                   Case{ViewportHandler::Constraint::Landscape, 10.0f, 17.7777786f}}) {
        Camera* cam = MakeCamera({1, 2, -10});
        // Awake is held back while the object is inactive, so UnitsSize and the constraint are in
        // place before the handler computes its view on activation.
        cam->gameObject()->SetActive(false);
        auto* h = cam->gameObject()->AddComponent<ViewportHandler>();
        h->UnitsSize = 10;
        h->constraint = c.constraint;
        cam->gameObject()->SetActive(true);
        EXPECT_NEAR(h->Width(), c.width, 1e-4f);
        EXPECT_NEAR(h->Height(), c.height, 1e-4f);
        EXPECT_NEAR(cam->orthographicSize, c.height / 2, 1e-4f);
        Vector3 tr = h->TopRight();
        EXPECT_NEAR(tr.x, 1 + c.width / 2, 1e-4f);
        EXPECT_NEAR(tr.y, 2 + c.height / 2, 1e-4f);
        EXPECT_EQ(tr.z, 0.0f);
        EXPECT_NEAR(h->BottomCenter().y, 2 - c.height / 2, 1e-4f);
        EXPECT_EQ(ViewportHandler::Instance, h);
        // Destroying at once runs OnDestroy, which clears Instance before the next case makes its
        // own handler.
        Object::DestroyImmediate(cam->gameObject());
    }
}

TEST_F(CameraFit, AnchorWaitsForTheHandlerThenPlacesItsObjectOnce) {
    auto* thing = GameObject::Create("Badge");
    auto* anchor = thing->AddComponent<CameraAnchor>();
    anchor->anchorType = CameraAnchor::AnchorType::TopLeft;
    anchor->anchorOffset = {0.5f, -0.5f, 0};
    Step(3);  // it checks at its start and at the end of each of these frames
    EXPECT_TRUE(anchor->updateAnchorRoutine.running());

    Camera* cam = MakeCamera();
    cam->gameObject()->SetActive(false);
    cam->gameObject()->AddComponent<ViewportHandler>()->UnitsSize = 10;
    cam->gameObject()->SetActive(true);
    Step(2);
    Vector3 p = thing->transform()->position();
    // UnitsSize 10 in portrait gives a half-height of 5 and a half-width of 2.8125 around a camera
    // at x 0, y 0; the offset is then added to the top left corner.
    EXPECT_NEAR(p.x, -2.8125f + 0.5f, 1e-4f);
    EXPECT_NEAR(p.y, 5 - 0.5f, 1e-4f);
    EXPECT_FALSE(anchor->updateAnchorRoutine.running());
    // One failed check at the start and one at the end of each of three frames make four waits;
    // the fourth ends after the handler has woken.
    ExpectLog(
        "CameraAnchor found ViewportHandler instance after waiting 4 frame(s). You might want to check that "
        "ViewportHandler has an earlie execution order.");
}

TEST_F(CameraFit, HorizontalCameraKeepsTheHorizontalViewOnAWideScreen) {
    Screen::SetSize(2000, 1000);  // 2:1
    Camera* cam = MakeCamera();
    auto* h = cam->gameObject()->AddComponent<HorizontalCamera>();
    // Adding the component to an active object runs OnEnable, which fits the camera from the
    // defaults: 5 / 2 = 2.5.
    EXPECT_NEAR(cam->orthographicSize, 2.5f, 1e-5f);
    EXPECT_NEAR(cam->fieldOfView, 32.2f, 0.05f);

    // A marker value: any refresh would overwrite it, so its survival shows that SetFieldOfView
    // returned early.
    cam->orthographicSize = 99;
    h->SetFieldOfView(60);  // unchanged: no refresh
    EXPECT_EQ(cam->orthographicSize, 99.0f);
    h->SetOrthographicSize(4);
    EXPECT_NEAR(cam->orthographicSize, 2.0f, 1e-5f);

    Screen::SetSize(1000, 1000);  // aspect change is picked up per frame
    Step(2);
    EXPECT_NEAR(cam->orthographicSize, 4.0f, 1e-5f);
}

}  // namespace
