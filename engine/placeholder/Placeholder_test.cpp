#include "engine/placeholder/Placeholder.h"

#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/paint/Paint.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

class PlaceholderTest : public testing_support::EngineFixture {};

TEST_F(PlaceholderTest, AShapeObjectTakesItsPoseLookAndSortingFromItsDef) {
    auto* parent = GameObject::Create("Desk");
    parent->transform()->SetPosition({1, 2, 0});
    SpriteRenderer* r = CreateShapeObject("Mug", parent->transform(),
                                          {.position = {0.5f, -1, 0},
                                           .angle = 30,
                                           .size = {2, 1},
                                           .color = Palette::kRed,
                                           .label = "Mug",
                                           .layer = "DeselectedItem",
                                           .order = 7});
    GameObject* mug = r->gameObject();
    EXPECT_EQ(mug->name(), "Mug");
    EXPECT_EQ(mug->transform()->parent(), parent->transform());
    EXPECT_NEAR(mug->transform()->position().x, 1.5f, 1e-5f);
    EXPECT_NEAR(mug->transform()->position().y, 1.0f, 1e-5f);
    EXPECT_NEAR(mug->transform()->localEulerAngles().z, 30.0f, 1e-3f);
    EXPECT_EQ(r->sortingLayerName(), "DeselectedItem");
    EXPECT_EQ(r->sortingOrder, 7);
    ASSERT_NE(r->sprite, nullptr);
    EXPECT_NEAR(r->sprite->worldSize().x, 2.0f, 0.02f);
    EXPECT_EQ(mug->GetComponent<Collider2D>(), nullptr);  // no collider unless asked for
}

TEST_F(PlaceholderTest, ASwappedInLookDrawsAsTheSameDefOnAnObject) {
    // A piece that changes its look swaps in sprites made from defs: each must match what an object made
    // from the same def draws.
    const ShapeDef def{
        .kind = ShapeKind::Ellipse, .size = {1.5f, 0.8f}, .color = Palette::kCake, .label = "1"};
    auto sprite = ShapeSprite(def);
    SpriteRenderer* r = CreateShapeObject("Cake", nullptr, def);
    EXPECT_NEAR(sprite->worldSize().x, 1.5f, 0.02f);
    EXPECT_NEAR(sprite->worldSize().y, 0.8f, 0.02f);
    EXPECT_EQ(sprite->texture->GetPixels32(), r->sprite->texture->GetPixels32());
    EXPECT_NE(sprite, r->sprite);  // a sprite of its own
}

// A screen-sized backdrop at a quarter of the detail: the same world size and collider, a sixteenth of
// the texels to draw.
TEST_F(PlaceholderTest, ACoarseShapeKeepsItsWorldSizeWithFewerTexels) {
    SpriteRenderer* fine =
        CreateShapeObject("Fine", nullptr, {.size = {8, 4}, .collider = ShapeCollider::Box});
    SpriteRenderer* coarse = CreateShapeObject(
        "Coarse", nullptr, {.size = {8, 4}, .collider = ShapeCollider::Box, .pixelsPerUnit = 25});
    EXPECT_NEAR(coarse->sprite->worldSize().x, fine->sprite->worldSize().x, 0.05f);
    EXPECT_NEAR(coarse->sprite->worldSize().y, fine->sprite->worldSize().y, 0.05f);
    EXPECT_EQ(coarse->sprite->texture->width() * 4, fine->sprite->texture->width());
    EXPECT_EQ(coarse->gameObject()->GetComponent<BoxCollider2D>()->size().x, 8.0f);
}

TEST_F(PlaceholderTest, EachColliderKindCoversTheDrawnShape) {
    struct Case {
        ShapeCollider kind;
        Vector2 inside, outside;  // world points
    };
    // A 2 × 1 ellipse at the origin: (0.9, 0) is inside its box and its outline; (0.9, 0.45) is inside the
    // box only; the circle is 0.5 across.
    const Case cases[] = {
        {ShapeCollider::Box, {0.9f, 0.45f}, {1.1f, 0}},
        {ShapeCollider::Circle, {0.4f, 0}, {0.6f, 0}},
        {ShapeCollider::Outline, {0.9f, 0}, {0.9f, 0.45f}},
    };
    for (const Case& c : cases) {
        SpriteRenderer* r = CreateShapeObject(
            "Piece", nullptr, {.kind = ShapeKind::Ellipse, .size = {2, 1}, .collider = c.kind});
        Step();
        EXPECT_EQ(Physics2D::OverlapPoint(c.inside), r->gameObject()->GetComponent<Collider2D>())
            << static_cast<int>(c.kind);
        EXPECT_EQ(Physics2D::OverlapPoint(c.outside), nullptr) << static_cast<int>(c.kind);
        Object::DestroyImmediate(r->gameObject());
    }
}

TEST_F(PlaceholderTest, AShapeWithAnOffCentrePivotKeepsItsBoxOnTheDrawing) {
    // Pivot at the bottom: the drawing spans y 0..2 above the object, and so does the box.
    SpriteRenderer* r = CreateShapeObject(
        "Bottle", nullptr,
        {.size = {1, 2}, .pivot = {0.5f, 0}, .collider = ShapeCollider::Box, .trigger = true});
    Step();
    auto* box = r->gameObject()->GetComponent<Collider2D>();
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(Physics2D::OverlapPoint({0, 1.9f}), box);
    EXPECT_EQ(Physics2D::OverlapPoint({0, -0.1f}), nullptr);
}

TEST_F(PlaceholderTest, APaintLayerCountsOnlyTheTexelsItsTextureCovers) {
    auto disc = DiscTexture(2, 1, 20, Palette::kDirt);
    PaintableTexture* layer = CreatePaintLayer("Dirt", nullptr, {.texture = disc, .group = 3, .order = 2});
    Step();
    EXPECT_EQ(layer->group, 3);
    EXPECT_EQ(layer->texture()->width(), 40);
    // The layer starts as the dirt; erasing the whole square clears the disc, and the counter, which looks
    // at the disc's texels only, reads all of them changed.
    auto* counter = layer->GetComponent<ChangeCounter>();
    ASSERT_NE(counter, nullptr);
    float before = counter->Ratio();
    layer->PaintRect(Rect(0, 0, 1, 1), Color::white(), BlendMode::Erase);
    Step();
    EXPECT_NE(counter->Ratio(), before);
    EXPECT_EQ(layer->texture()->GetPixel32(20, 20).a, 0);
    EXPECT_EQ(layer->texture()->GetPixel32(0, 0).a, 0);  // outside the disc it was clear all along
}

TEST_F(PlaceholderTest, APatternTextureTakesEachTexelsColourFromItsPlace) {
    // 2 × 1 units at 2 texels a unit: red on the left, blue on the right, the top right texel left clear.
    auto texture = PatternTexture({2, 1}, 2, [](float x, float y) {
        if (x > 0.5f && y > 0) return Color::clear();
        return x < 0 ? Palette::kRed : Palette::kBlue;
    });
    ASSERT_EQ(texture->width(), 4);
    ASSERT_EQ(texture->height(), 2);
    const Color32 red = Color32::From(Palette::kRed), blue = Color32::From(Palette::kBlue);
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(texture->GetPixel32(0, y), red);
        EXPECT_EQ(texture->GetPixel32(1, y), red);
        EXPECT_EQ(texture->GetPixel32(2, y), blue);
    }
    EXPECT_EQ(texture->GetPixel32(3, 0), blue);
    EXPECT_EQ(texture->GetPixel32(3, 1).a, 0);
}

TEST_F(PlaceholderTest, APaintLayerCanStartHidden) {
    PaintableTexture* layer = CreatePaintLayer(
        "Sauce", nullptr, {.texture = DiscTexture(2, 1, 10, Palette::kRed), .active = false});
    EXPECT_FALSE(layer->gameObject()->activeSelf());
}

TEST_F(PlaceholderTest, ABrushStartsOffAndPaintsEveryGroupItNamesOnceSwitchedOn) {
    PaintableTexture* one =
        CreatePaintLayer("One", nullptr, {.texture = DiscTexture(2, 1, 20, Palette::kDirt), .group = 1});
    PaintableTexture* two =
        CreatePaintLayer("Two", nullptr, {.texture = DiscTexture(2, 1, 20, Palette::kDirt), .group = 2});
    PaintableTexture* other =
        CreatePaintLayer("Other", nullptr, {.texture = DiscTexture(2, 1, 20, Palette::kDirt), .group = 3});
    auto* tool = GameObject::Create("Sponge")->AddComponent<SpriteRenderer>();
    GameObject* brush = CreateBrush(tool, {.radius = 0.3f, .groups = {1, 2}, .blend = BlendMode::Erase});
    EXPECT_FALSE(brush->activeSelf());
    EXPECT_EQ(brush->transform()->parent(), tool->transform());
    Step();
    auto erasedCentre = [](PaintableTexture* layer) { return layer->texture()->GetPixel32(20, 20).a == 0; };
    EXPECT_FALSE(erasedCentre(one)) << "nothing while switched off";
    brush->SetActive(true);
    Step(2);
    EXPECT_TRUE(erasedCentre(one));
    EXPECT_TRUE(erasedCentre(two));
    EXPECT_FALSE(erasedCentre(other)) << "a group it does not name";
}

}  // namespace
