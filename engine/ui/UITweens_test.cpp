/*
 * Runs four tween shortcuts side by side and checks that they start on an update, pass through the
 * middle and finish at their targets.
 */
#include "engine/ui/UITweens.h"

#include <gtest/gtest.h>

#include "engine/tween/RenderTweens.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class UITweens : public testing_support::EngineFixture {};

TEST_F(UITweens, FadesColoursAndMovesUiTargets) {
    auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    auto* ui = GameObject::Create("Image");
    auto* rt = ui->AddComponent<RectTransform>();
    auto* img = ui->AddComponent<Image>();
    auto* group = ui->AddComponent<CanvasGroup>();
    DOFade(sprite, 0.0f, 0.5f).SetEase(EaseType::Linear);
    DOFillAmount(img, 0.25f, 0.5f);
    DOFade(group, 0.5f, 0.5f);
    DOAnchorPos(rt, {100, 50}, 0.5f);
    EXPECT_FLOAT_EQ(sprite->color.a, 1.0f);  // starts on the next update, not inside the call
    // Half of the 0.5 s linear fade leaves alpha near 0.5; the tolerance allows for whole frames.
    StepSeconds(0.25);
    EXPECT_NEAR(sprite->color.a, 0.5f, 0.05f);
    // The total is now 0.65 s, past the end of all four.
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.0f);
    EXPECT_FLOAT_EQ(img->fillAmount, 0.25f);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    EXPECT_NEAR(rt->anchoredPosition().x, 100.0f, 1e-4f);
}

}  // namespace
