/*
 * Checks that a material tween started through a renderer advances, then stops being active once
 * the renderer's game object is destroyed.
 */
#include "engine/tween/RenderTweens.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class RenderTweens : public testing_support::EngineFixture {};

TEST_F(RenderTweens, MaterialTweenDiesWithItsRenderer) {
    auto* r = GameObject::Create("Liquid")->AddComponent<SpriteRenderer>();
    Tween t = DOFloat(r, "_FillAmount", 1.0f, 1.0f);
    StepSeconds(0.5);
    // Proves the tween was running before the destroy.
    EXPECT_GT(r->material()->GetFloat("_FillAmount"), 0.0f);
    Object::Destroy(r->gameObject());
    Step(2);
    EXPECT_FALSE(t.IsActive());
}

}  // namespace
