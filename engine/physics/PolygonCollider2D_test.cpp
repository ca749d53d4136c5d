// Polygon colliders: convex pieces, fitting to a sprite's outline, refitting in place.
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Checks the turn at each corner; the small negative limit lets rounding on nearly straight
// corners pass.
bool ConvexCcw(const std::vector<Vector2>& p) {
    for (size_t i = 0; i < p.size(); ++i)
        if (Cross(p[i], p[(i + 1) % p.size()], p[(i + 2) % p.size()]) < -1e-6f) return false;
    return true;
}

// Signed, so a clockwise piece would lower the total in the test below instead of adding to it.
float Area(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i)
        a += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    return a / 2;
}

TEST(DecomposeConvexTest, PiecesAreConvexSmallAndCoverTheOutline) {
    std::vector<Vector2> circle;
    for (int i = 0; i < 20; ++i)
        circle.push_back({std::cos(i * 2 * Mathf::PI / 20), std::sin(i * 2 * Mathf::PI / 20)});
    // The radius alternates between 1 and 0.4. A straight line between two tips would pass at cos
    // 36° = 0.81, so the inner corners are reflex and the star is concave.
    std::vector<Vector2> star;
    for (int i = 0; i < 10; ++i) {
        float r = i % 2 ? 0.4f : 1.0f;
        star.push_back({r * std::cos(i * Mathf::PI / 5), r * std::sin(i * Mathf::PI / 5)});
    }
    struct Case {
        const char* what;
        std::vector<Vector2> outline;
    };
    const Case cases[] = {
        {"clockwise L", {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}},
        {"convex with 20 corners", circle},
        {"star", star},
        {"square with a repeated and a collinear point", {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}},
    };
    // Convex pieces whose areas add up to the outline's area leave no net gap or overlap. The
    // clockwise L has a signed area of -3, hence the fabs; its pieces must come out at +3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto pieces = DecomposeConvex(c.outline);
        ASSERT_FALSE(pieces.empty());
        float total = 0;
        for (auto& piece : pieces) {
            EXPECT_LE(piece.size(), 8u);
            EXPECT_TRUE(ConvexCcw(piece));
            total += Area(piece);
        }
        EXPECT_NEAR(total, std::fabs(Area(c.outline)), 1e-4f);
    }
    // The repeated point is dropped here and the middle of a straight line below, which leaves two
    // points in both cases, too few for a polygon.
    EXPECT_EQ(DecomposeConvex({{0, 0}, {1, 0}, {1, 0}}).size(), 0u) << "degenerate outlines give nothing";
    EXPECT_EQ(DecomposeConvex({{0, 0}, {1, 0}, {2, 0}}).size(), 0u);
}

class PolygonColliderTest : public testing_support::EngineFixture {
protected:
    // The providers capture locals of the test body by reference, and those are gone by now, so
    // the provider is cleared before the fixture's own teardown runs.
    void TearDown() override {
        Physics2D::SetSpriteProvider(nullptr);
        EngineFixture::TearDown();
    }
};

TEST_F(PolygonColliderTest, ConcaveOutlineLeavesTheNotchEmpty) {
    auto* go = GameObject::Create("L");
    auto* poly = go->AddComponent<PolygonCollider2D>();
    // Replaces path 0, which the collider had already filled when it was added.
    poly->SetPath(0, {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 1.5f}), poly);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0.5f}), poly);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}), nullptr);
    // A quarter turn maps (x, y) to (-y, x): the filled point (0.5, 1.5) goes to (-1.5, 0.5), and
    // the notch point (1.5, 1.5) to (-1.5, 1.5).
    go->transform()->SetEulerAngles({0, 0, 90});
    EXPECT_EQ(Physics2D::OverlapPoint({-1.5f, 0.5f}), poly) << "rotates with its object";
    EXPECT_EQ(Physics2D::OverlapPoint({-1.5f, 1.5f}), nullptr);
}

TEST_F(PolygonColliderTest, APlaceholderShapeCollidesAsItIsDrawn) {
    auto diamond = Sprite::Create(Texture2D::Create(200, 200), {0, 0, 200, 200});  // 2 x 2 units
    diamond->outline = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    // Must be set before AddComponent, because the collider asks for the sprite while it is being
    // added.
    Physics2D::SetSpriteProvider([&](const GameObject*) { return diamond.get(); });
    auto* poly = GameObject::Create("gem")->AddComponent<PolygonCollider2D>();
    // The diamond holds the points with |x| + |y| up to 1: 0.4 + 0.4 = 0.8 is inside, while 0.8 +
    // 0.8 = 1.6 is outside though still within the 2 x 2 rect.
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 0.4f}), poly);
    EXPECT_EQ(Physics2D::OverlapPoint({0.8f, 0.8f}), nullptr) << "the rect's corner is outside the shape";
}

TEST_F(PolygonColliderTest, FitsToTheSpriteWhenAddedAndRefitsInPlace) {
    auto texture = Texture2D::Create(200, 100);
    auto plain = Sprite::Create(texture, {0, 0, 200, 100});  // 2 x 1 units, no outline: its rect
    auto triangle = Sprite::Create(texture, {0, 0, 200, 100});
    // The slanted side is the line x + 2y = 0, with the filled part below it. (0.9, 0.4) gives
    // 1.7, outside; (-0.9, 0.4) gives -0.1, just inside.
    triangle->physicsShapes = {{{-1, -0.5f}, {1, -0.5f}, {-1, 0.5f}}};
    const Sprite* current = plain.get();
    Physics2D::SetSpriteProvider([&](const GameObject*) { return current; });

    auto* go = GameObject::Create("dough");
    auto* poly = go->AddComponent<PolygonCollider2D>();
    EXPECT_EQ(poly->pathCount(), 1);
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0.4f}), poly);
    EXPECT_EQ(Physics2D::OverlapPoint({1.1f, 0}), nullptr);

    // Changing what the provider returns does not refit the collider by itself; the call below
    // does.
    current = triangle.get();
    poly->SetPathFromSprite();
    EXPECT_EQ(go->GetComponent<PolygonCollider2D>(), poly) << "the same component";
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0.4f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({-0.9f, 0.4f}), poly);
    // A sprite passed in wins over the provider, which still returns the triangle here.
    poly->SetPathFromSprite(plain.get());
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0.4f}), poly);

    // Removed and added again per picture: fits to what is shown then.
    Object::DestroyImmediate(poly);
    EXPECT_EQ(Physics2D::OverlapPoint({-0.9f, 0.4f}), nullptr);
    current = triangle.get();
    auto* again = go->AddComponent<PolygonCollider2D>();
    EXPECT_EQ(Physics2D::OverlapPoint({-0.9f, 0.4f}), again);
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0.4f}), nullptr);
    Step();
    ExpectNoErrors();
}

TEST_F(PolygonColliderTest, TinyOrFlatShapesAreSkippedInsteadOfBreakingTheWorld) {
    auto* go = GameObject::Create("flat");
    auto* poly = go->AddComponent<PolygonCollider2D>();
    // The cross product of this sliver is 1e-4, well above the 1e-9 limit for collinear points, so
    // DecomposeConvex keeps it. Skipping it is up to the code that builds the world's shapes.
    poly->SetPath(0, {{0, 0}, {1, 0}, {1, 0.0001f}});
    auto* box = GameObject::Create("dot")->AddComponent<BoxCollider2D>();
    box->SetSize({0.001f, 0.001f});
    // A zero x scale flattens the sliver to a line as well.
    go->transform()->SetLocalScale({0, 1, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    Step(3);
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 0u);
}

}  // namespace
