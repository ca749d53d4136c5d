#include "engine/placeholder/PlaceholderUI.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;
using namespace PlaceholderUI;

class PlaceholderUITest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        canvas = CreateOverlayCanvas("Canvas", nullptr, 0);
    }
    // The screen point at the middle of a widget.
    Vector2 ScreenOf(Component* widget) { return canvas->WorldToScreen(widget->transform()->position()); }
    Canvas* canvas = nullptr;
};

TEST_F(PlaceholderUITest, StretchedAndAnchoredRectsSitWhereTheirParentSays) {
    RectTransform* panel = CreateAnchored("Panel", canvas->transform(), kCentre, {100, -50}, {400, 600});
    // Moved before it is stretched: a stretched rect drops any earlier offset and size.
    RectTransform* fill = CreateUIObject("Fill", panel);
    fill->SetSizeDelta({30, 30});
    fill->SetAnchoredPosition({70, 70});
    Stretch(fill);
    RectTransform* corner =
        CreateAnchored("Corner", CreateStretched("Inner", panel), {0, 1}, {25, -25}, {50, 50});

    Vector3 panelCorners[4], fillCorners[4], cornerCorners[4];
    panel->GetWorldCorners(panelCorners);
    fill->GetWorldCorners(fillCorners);
    corner->GetWorldCorners(cornerCorners);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(fillCorners[i].x, panelCorners[i].x, 1e-3f) << i;
        EXPECT_NEAR(fillCorners[i].y, panelCorners[i].y, 1e-3f) << i;
    }
    // The corner box shares the panel's top-left corner (corner 1).
    EXPECT_NEAR(cornerCorners[1].x, panelCorners[1].x, 1e-3f);
    EXPECT_NEAR(cornerCorners[1].y, panelCorners[1].y, 1e-3f);
    EXPECT_NEAR(corner->rect().width, 50, 1e-4f);
}

TEST_F(PlaceholderUITest, AButtonTakesPressesThroughItsLabel) {
    struct Case {
        ButtonLook look;
        Color labelColor;
    };
    const Case cases[] = {{ButtonLook::Rounded, Color::white()}, {ButtonLook::Block, Palette::kLabel}};
    for (const Case& c : cases) {
        Button* button = CreateButton("Button", canvas->transform(), "Go", {300, 130}, Palette::kButtonGreen,
                                      48, c.look, c.labelColor);
        Place(button, {0, 200});
        int clicks = 0;
        button->onClick.AddListener([&] { ++clicks; });
        Text* label = button->GetComponentInChildren<Text>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text, "Go");
        EXPECT_EQ(label->color, c.labelColor);
        EXPECT_FALSE(label->raycastTarget);
        // A rounded button draws its shape's sprite; a block is plain colour.
        auto* image = button->GetComponent<Image>();
        EXPECT_EQ(image->sprite != nullptr, c.look == ButtonLook::Rounded);
        Step();

        finger.PressScreen(ScreenOf(label));
        finger.Release();
        Step();
        EXPECT_EQ(clicks, 1) << static_cast<int>(c.look);
        Object::DestroyImmediate(button->gameObject());
    }
}

TEST_F(PlaceholderUITest, ALabelWithNoColourKeepsTheTextColour) {
    // Labels on popups are drawn in the engine's own text colour unless told otherwise.
    Text* plain = AddText(CreateStretched("Plain", canvas->transform()), "Hi", 40);
    EXPECT_EQ(plain->color, Text().color);
    EXPECT_EQ(plain->fontSize, 40);
    EXPECT_FALSE(plain->raycastTarget);
}

}  // namespace
