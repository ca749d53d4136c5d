// Convex splitting of big ragged outlines (a dough's edge has dozens of corners).
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/physics/PolygonCollider2D.h"

using namespace engine;

namespace {

// Twice the signed area of the triangle o, a, b: positive for a left turn, zero for points in
// line.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum, wrapping from the last corner to the first; positive when the corners run
// counter-clockwise.
float Area(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i)
        a += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    return a / 2;
}

TEST(DecomposeLarge, RaggedStarsSplitIntoSmallConvexPiecesThatCoverThem) {
    // A fixed seed repeats the same radii on every run.
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> radius(0.3f, 1.0f);
    for (int n : {20, 37, 64, 96, 128}) {
        std::vector<Vector2> outline;
        // Angles only increase around the origin, so the outline runs counter-clockwise and never
        // crosses itself, however ragged the radii.
        for (int i = 0; i < n; ++i) {
            float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n);
            float r = radius(rng);
            outline.push_back({r * std::cos(a), r * std::sin(a)});
        }
        auto pieces = DecomposeConvex(outline);
        ASSERT_FALSE(pieces.empty()) << n;
        float total = 0;
        for (const auto& piece : pieces) {
            EXPECT_LE(piece.size(), 8u);
            // Every three corners in a row must turn left or go straight; the small tolerance
            // absorbs rounding.
            for (size_t i = 0; i < piece.size(); ++i)
                EXPECT_GE(Cross(piece[i], piece[(i + 1) % piece.size()], piece[(i + 2) % piece.size()]), -1e-6f);
            // Missing or doubled parts would make this sum differ from the outline's area.
            total += Area(piece);
        }
        EXPECT_NEAR(total, Area(outline), 1e-3f) << n << " corners";
        // Merged pieces: far fewer than the n - 2 triangles of the plain split.
        EXPECT_LT(pieces.size(), static_cast<size_t>(n - 2)) << n;
    }
}

}  // namespace
