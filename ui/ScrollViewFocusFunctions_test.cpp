/*
 * Checks the focus calculation against positions worked out by hand, and the glide against its
 * easing curve. The fixture builds a view with content four times its height, which leaves 1200
 * units of vertical travel and none sideways.
 */
#include "ui/ScrollViewFocusFunctions.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// A 400 × 400 view over a 400 × 1600 column: it scrolls vertically only.
class ScrollFocus : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RectTransform* canvas = CreateUIObject("Canvas");
        canvas->gameObject()->AddComponent<Canvas>()->Refresh();
        view = CreateUIObject("View", canvas);
        view->SetSizeDelta({400, 400});
        content = CreateUIObject("Content", view);
        content->SetSizeDelta({400, 1600});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        // Without inertia the view does not drift after it is placed, so the positions can be
        // compared closely.
        scroll->inertia = false;
        // A bare component is enough to run the glide's coroutine.
        host = GameObject::Create("Host")->AddComponent<Component>();
    }
    // How far the content point sits from the view's centre, in view units, once placed.
    float OffCentre(Vector2 contentPoint) {
        // Both points are taken to world space and back into the view's space, so their difference
        // is in view units whatever the scroll position.
        Vector3 w = content->TransformPoint({contentPoint.x, contentPoint.y, 0});
        Rect v = view->rect();
        Vector3 c = view->TransformPoint({v.x + v.width / 2, v.y + v.height / 2, 0});
        return view->InverseTransformPoint(w).y - view->InverseTransformPoint(c).y;
    }
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    Component* host = nullptr;
};

TEST_F(ScrollFocus, CentresAPointAndClampsAtTheEnds) {
    struct Case {
        float y;
        float expected;
    };
    // The content runs from −800 to 800, so y = 300 is 1100 above its lower edge: (1100 − 200) /
    // 1200 = 0.75. At 790 the result would be above 1 and at −700 below 0, so both are clamped.
    for (auto c : {Case{0, 0.5f}, Case{300, 0.75f}, Case{600, 1.0f}, Case{790, 1.0f}, Case{-700, 0.0f}}) {
        Vector2 p = ScrollViewFocusFunctions::CalculateFocusedScrollPosition(scroll, Vector2{0, c.y});
        EXPECT_NEAR(p.y, c.expected, 1e-4f) << c.y;
    }
    ScrollViewFocusFunctions::FocusAtPoint(scroll, {0, 300});
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.75f, 1e-4f);
    EXPECT_NEAR(OffCentre({0, 300}), 0.0f, 0.5f);
}

TEST_F(ScrollFocus, LeavesAnAxisThatDoesNotScrollAlone) {
    scroll->SetHorizontalNormalizedPosition(0.3f);
    float before = scroll->horizontalNormalizedPosition();
    // The point lies off centre on purpose: x must stay put because 400 is not larger than 400.
    Vector2 p = ScrollViewFocusFunctions::CalculateFocusedScrollPosition(scroll, Vector2{150, 0});
    EXPECT_FLOAT_EQ(p.x, before);  // content no wider than the view
}

TEST_F(ScrollFocus, FocusesOnAnItemAndGlidesThereOnRealTime) {
    RectTransform* item = CreateUIObject("Card", content);
    item->SetSizeDelta({100, 100});
    // The card's centre is 500 above the content's lower edge, so the target is (500 − 200) / 1200
    // = 0.25.
    item->SetAnchoredPosition({0, -300});
    ScrollViewFocusFunctions::FocusOnItem(scroll, item);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);

    scroll->SetVerticalNormalizedPosition(1.0f);
    engine().SetTimeScale(0);  // the glide runs on real time
    host->StartCoroutine(ScrollViewFocusFunctions::FocusOnItemCoroutine(scroll, item, 2.0f));
    StepSeconds(0.25);  // t = 0.5: eased 0.75 of the way
    // The glide covers 0.75 from 1.0 down to 0.25, and three quarters of that is done: 1 − 0.5625
    // = 0.4375.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 0.75f * 0.75f, 0.02f);
    // That makes 0.55 s in all, past the half second that speed 2 needs.
    StepSeconds(0.3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4f);
}

}  // namespace
