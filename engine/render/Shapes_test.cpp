// Placeholder shapes are drawn once per look: equal specs share a texture, each caller owns its sprite.
#include <gtest/gtest.h>

#include "engine/render/Shapes.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine;

class ShapeCacheTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The cache lives as long as the process, so drawings from an earlier test would otherwise
        // count as hits here.
        ClearShapeCache();
    }

    // Two by one units at the default 100 pixels per unit, so a 200 by 100 pixel texture with a
    // label to stamp.
    static ShapeSpec Soap() {
        ShapeSpec spec;
        spec.kind = ShapeKind::RoundedRectangle;
        spec.size = {2, 1};
        spec.color = Color(0.2f, 0.6f, 0.9f, 1);
        spec.label = "Soap";
        spec.labelColor = Color::white();
        return spec;
    }
};

TEST_F(ShapeCacheTest, EqualSpecsShareOneDrawing) {
    ShapeSpec first = Soap(), second = Soap();
    second.name = "Other soap";  // the name does not change the drawing
    auto a = MakeShapeSprite(first), b = MakeShapeSprite(second);
    ASSERT_NE(a, b) << "each caller gets a sprite of its own";
    EXPECT_EQ(a->texture, b->texture) << "one texture for one look";
    EXPECT_EQ(a->outline, b->outline);
    EXPECT_EQ(a->pivot, b->pivot);
    EXPECT_EQ(a->name, "");
    EXPECT_EQ(b->name, "Other soap");
}

TEST_F(ShapeCacheTest, AnyDrawnDifferenceGetsItsOwnDrawing) {
    // Each entry changes one field of Soap(), and its text names the failing case. The lambdas
    // capture nothing, which lets them convert to plain function pointers.
    const std::vector<std::pair<const char*, void (*)(ShapeSpec&)>> changes = {
        {"kind", [](ShapeSpec& s) { s.kind = ShapeKind::Ellipse; }},
        {"size", [](ShapeSpec& s) { s.size = {2, 1.5f}; }},
        {"colour", [](ShapeSpec& s) { s.color = Color::red(); }},
        {"corner", [](ShapeSpec& s) { s.cornerRadius = 0.3f; }},
        {"label", [](ShapeSpec& s) { s.label = "Sponge"; }},
        {"label colour", [](ShapeSpec& s) { s.labelColor = Color::black(); }},
        {"resolution", [](ShapeSpec& s) { s.pixelsPerUnit = 50; }},
        {"pivot", [](ShapeSpec& s) { s.pivot = {0.5f, 0}; }},
    };
    // Keeping this sprite holds its texture, so a later texture cannot reuse the address and
    // compare equal by accident.
    auto base = MakeShapeSprite(Soap());
    for (const auto& [what, change] : changes) {
        ShapeSpec spec = Soap();
        change(spec);
        auto other = MakeShapeSprite(spec);
        EXPECT_NE(other->texture, base->texture) << what;
        EXPECT_EQ(MakeShapeSprite(spec)->texture, other->texture) << what << " is drawn once";
    }
    // Points matter to polygons, so they get a case apart from the table. Raising the tip from 1
    // to 2 also doubles the texture's height.
    ShapeSpec triangle;
    triangle.kind = ShapeKind::Polygon;
    triangle.points = {{-1, 0}, {1, 0}, {0, 1}};
    ShapeSpec taller = triangle;
    taller.points[2] = {0, 2};
    EXPECT_NE(MakeShapeSprite(triangle)->texture, MakeShapeSprite(taller)->texture) << "polygon points";
}

TEST_F(ShapeCacheTest, ChangingOneCallersSpriteLeavesTheOthersAlone) {
    auto a = MakeShapeSprite(Soap()), b = MakeShapeSprite(Soap());
    // A copy taken before the edits, so the later comparisons are with the untouched state.
    const auto outline = b->outline;
    a->physicsShapes = {{{0, 0}, {1, 0}, {0, 1}}};
    a->outline.clear();
    a->pivot = {0, 0};
    a->pixelsPerUnit = 10;
    a->name = "Changed";
    EXPECT_TRUE(b->physicsShapes.empty());
    EXPECT_EQ(b->outline, outline);
    EXPECT_EQ(b->pivot, Vector2(0.5f, 0.5f));
    EXPECT_EQ(b->pixelsPerUnit, 100.0f);
    EXPECT_EQ(b->name, "");
    // Made after the edits to a, this one shows that they did not reach the cached drawing either.
    auto c = MakeShapeSprite(Soap());
    EXPECT_TRUE(c->physicsShapes.empty()) << "a later caller sees the drawing as first made";
    EXPECT_EQ(c->outline, outline);
    EXPECT_EQ(c->pivot, Vector2(0.5f, 0.5f));
}

TEST_F(ShapeCacheTest, ADestroyedDrawingIsDrawnAgain) {
    auto a = MakeShapeSprite(Soap());
    // Copied first, because the texture is about to be destroyed.
    const auto pixels = a->texture->GetPixels32();
    // The cache still holds an entry for this look, now with a dead texture. The next request has
    // to notice that through alive(), drop the entry and draw again.
    Object::DestroyImmediate(a->texture.get());
    auto b = MakeShapeSprite(Soap());
    ASSERT_TRUE(b->texture->alive());
    EXPECT_NE(b->texture, a->texture);
    EXPECT_EQ(b->texture->GetPixels32(), pixels);
}

TEST_F(ShapeCacheTest, ACachedDrawingMatchesAFreshOne) {
    auto cached = MakeShapeSprite(Soap());
    // Forces a second drawing while the first sprite keeps its own texture, so the two can be
    // compared pixel by pixel.
    ClearShapeCache();
    auto fresh = MakeShapeSprite(Soap());
    EXPECT_NE(fresh->texture, cached->texture);
    EXPECT_EQ(fresh->texture->GetPixels32(), cached->texture->GetPixels32());
    EXPECT_EQ(fresh->outline, cached->outline);
}

}  // namespace
