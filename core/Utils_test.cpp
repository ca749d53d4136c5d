/*
 * Tests the Utils helpers and the Extension helpers for game objects and sprites. The Utils tests
 * use tables of cases and seeded sampling and need no scene, while the Extension tests create game
 * objects and so run on the engine fixture.
 */
#include "core/Utils.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/Extension.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

TEST(UtilsTest, IsRoundedNumber) {
    // The large cases sit around the int limits: 3e9 is whole but too big, -2147483648 is the
    // lowest int and passes, and 2147483648 is one past the highest and fails.
    struct Case {
        float number;
        bool rounded;
    } cases[] = {
        {2.0f, true},
        {1.99f, false},
        {0.0f, true},
        {-3.0f, true},
        {-2.5f, false},
        {1e9f, true},
        {3e9f, false},
        {-2147483648.0f, true},
        {2147483648.0f, false},
        {std::numeric_limits<float>::quiet_NaN(), false},
        {std::numeric_limits<float>::infinity(), false},
    };
    for (const Case& c : cases) EXPECT_EQ(Utils::IsRoundedNumber(c.number), c.rounded) << c.number;
}

TEST(UtilsTest, IsObjectInsideComparesXAndYWithTouchingEdgesInside) {
    // Bounds takes a centre and a size, so this box spans -2 to 2 on x and y. The inner box
    // centred at x 1.5 with width 2 reaches 2.5 and falls outside.
    Bounds outer({0, 0, 0}, {4, 4, 0});
    struct Case {
        Bounds inner;
        bool inside;
    } cases[] = {
        {outer, true},                         // a box is inside itself
        {Bounds({1, 1, 0}, {2, 2, 0}), true},  // touches the right and top edges
        {Bounds({1.5f, 0, 0}, {2, 2, 0}), false},
        {Bounds({0, -1.5f, 0}, {2, 2, 0}), false},
        {Bounds({0, 0, 50}, {1, 1, 100}), true},  // z is ignored
        {Bounds({0, 0, 0}, {5, 1, 0}), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utils::IsObjectInside(outer, c.inner), c.inside)
            << c.inner.center.x << "," << c.inner.center.y;
}

TEST(UtilsTest, RandomPointInBoundsStaysInsideTheInsetBox) {
    // A fixed seed repeats the same 500 draws, so the spread checks at the end give the same
    // result on each run.
    Random::InitState(7);
    // The box spans x -1 to 3, y -1 to 5 and z 2 to 4. Taking the offset off both ends gives the
    // asserted limits: x -0.5 to 2.5, y 0 to 4, z 2.25 to 3.75.
    Bounds b({1, 2, 3}, {4, 6, 2});
    Vector3 offset{0.5f, 1, 0.25f};
    // Starts with no size at a point inside the inset box, so its final extent comes from the
    // drawn points.
    Bounds seen({2, 2, 3}, Vector3::zero());
    for (int i = 0; i < 500; ++i) {
        Vector3 p = Utils::RandomPointInBounds(b, offset);
        ASSERT_GE(p.x, -0.5f);
        ASSERT_LE(p.x, 2.5f);
        ASSERT_GE(p.y, 0.0f);
        ASSERT_LE(p.y, 4.0f);
        ASSERT_GE(p.z, 2.25f);
        ASSERT_LE(p.z, 3.75f);
        seen.Encapsulate(p);
    }
    EXPECT_LT(seen.min().x, -0.3f) << "spread over the whole range";
    EXPECT_GT(seen.max().y, 3.8f);
}

class ExtensionTest : public testing_support::EngineFixture {};

TEST_F(ExtensionTest, ToggleActiveFlipsTheOwnFlagAndReportsIt) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);
    parent->SetActive(false);
    // Starts as the opposite of the expected result, so the check fails if the call leaves it
    // untouched.
    bool isActive = true;
    Extension::ToggleActive(child, isActive);
    EXPECT_FALSE(isActive) << "the child's own flag, whatever its parent";
    EXPECT_FALSE(child->activeSelf());
    Extension::ToggleActive(child, isActive);
    EXPECT_TRUE(isActive);
}

TEST_F(ExtensionTest, SetAlphaKeepsTheColourAndSetActiveShowsTheObject) {
    auto* r = GameObject::Create("Bubble")->AddComponent<SpriteRenderer>();
    r->color = Color(0.2f, 0.4f, 0.6f, 1);
    Corvin::Extension::SetAlpha(r, 0.25f);
    EXPECT_EQ(r->color, Color(0.2f, 0.4f, 0.6f, 0.25f));
    Corvin::Extension::SetActive(r, false);
    EXPECT_FALSE(r->gameObject()->activeSelf());
    Corvin::Extension::SetActive(r, true);
    EXPECT_TRUE(r->gameObject()->activeSelf());
}

}  // namespace
