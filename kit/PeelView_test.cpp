// The peel view under the scripted finger: a strip peeled far enough comes off once; one let go early
// lies back flat.
#include "kit/PeelView.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScriptedFinger.h"

namespace Games::Common {
namespace {

using namespace engine;

// A camera canvas at the reference resolution (one canvas unit is one pixel) and an 800 px strip across
// the middle of the screen, from x 140 to x 940.
class PeelViewTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::Reset();
        auto* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>();
        RectTransform* root = CreateUIObject("Canvas");
        root->gameObject()->AddComponent<Canvas>()->Refresh();
        root->gameObject()->AddComponent<GraphicRaycaster>();
        RectTransform* view = CreateUIObject("Tape", root);
        view->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        view->SetSizeDelta({800, 200});
        view->gameObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0.3f);
        RectTransform* strip = CreateUIObject("Strip", view);
        strip->SetAnchors({0, 0}, {1, 1});
        strip->SetSizeDelta({0, 0});
        strip->gameObject()->AddComponent<Image>()->color = Color(0.9f, 0.9f, 0.7f, 1);
        peel = view->gameObject()->AddComponent<PeelView>();
        peeled = 0;
        peel->_strip = strip;
        peel->onPeeled.AddPersistent([this] { ++peeled; });
        Step();
    }
    // The screen point `along` (0..1) of the strip's length.
    static Vector2 At(float along) { return {140 + 800 * along, 960}; }
    void Pull(float from, float to, float back = -1) {
        finger.PressScreen(At(from));
        finger.MoveToScreen(At(to), 10);
        if (back >= 0) finger.MoveToScreen(At(back), 5);
        finger.Release();
    }

    PeelView* peel = nullptr;
    int peeled = 0;
};

TEST_F(PeelViewTest, ComesOffOnlyWhenPulledFarEnoughFromItsEnd) {
    struct Case {
        const char* what;
        float from, to, back;
        bool off;
    } cases[] = {
        {"let go half-way", 0.05f, 0.5f, -1, false},
        {"started in the middle", 0.5f, 0.98f, -1, false},
        {"pulled almost all the way", 0.05f, 0.9f, -1, true},
        {"pulled far, then back a little", 0.1f, 0.95f, 0.3f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Pull(c.from, c.to, c.back);
        EXPECT_EQ(peel->IsPeeled(), c.off);
        EXPECT_EQ(peeled, c.off ? 1 : 0);
        EXPECT_EQ(peel->gameObject()->activeSelf(), !c.off) << "a peeled strip's view goes away";
        EXPECT_FLOAT_EQ(peel->Progress(), c.off ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(peel->_strip->anchorMin().x, c.off ? 1.0f : 0.0f) << "a strip let go early lies flat";
    }
}

TEST_F(PeelViewTest, TheStripLiftsBehindTheFingerAndCanBePeeledAgainAfterAnEarlyLetGo) {
    finger.PressScreen(At(0.05f));
    finger.MoveToScreen(At(0.6f), 10);
    EXPECT_NEAR(peel->Progress(), 0.6f, 0.01f);
    EXPECT_NEAR(peel->_strip->anchorMin().x, 0.6f, 0.01f);
    finger.Release();
    EXPECT_EQ(peeled, 0);
    Pull(0.05f, 0.95f);
    EXPECT_EQ(peeled, 1);
    // Shown again (a scene may reuse it), it stays peeled and raises nothing more.
    peel->gameObject()->SetActive(true);
    Step();
    Pull(0.05f, 0.95f);
    EXPECT_EQ(peeled, 1);
}

}  // namespace
}  // namespace Games::Common
