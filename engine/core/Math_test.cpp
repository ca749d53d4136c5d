/*
 * Pins down the numeric rules of the maths, random and formatting helpers at their edges: halves,
 * near-zero lengths, wrapped angles, empty ranges and missing arguments. The range test draws from
 * a stream of its own, while the seeding test reseeds the shared game-wide ones and leaves them
 * so.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/core/Random.h"

using namespace engine;

TEST(Math, RoundsHalfToEven) {
    struct Case {
        float in;
        int out;
    };
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2; 0.49 and 0.51 show that other
    // values go to the nearest.
    for (auto c : {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{89.5f, 90}, Case{-0.5f, 0},
                   Case{-1.5f, -2}, Case{0.49f, 0}, Case{0.51f, 1}})
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
}

TEST(Math, NormalizeUsesTheSmallLengthRule) {
    EXPECT_EQ(Vector2(1e-6f, 0).normalized().x, 0.0f);
    EXPECT_NEAR(Vector2(3, 4).normalized().x, 0.6f, 1e-6f);
    // 9e-6 still counts as zero length, so the cutoff lies above it.
    EXPECT_EQ(Vector3(0, 0, 9e-6f).normalized().z, 0.0f);
}

TEST(Math, AngleAndProjectThresholds) {
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::right()), 0.0f);
    EXPECT_NEAR(Vector3::Angle(Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::right(), Vector3(-1, 1e-9f, 0)), 180.0f, 1e-3f);
    EXPECT_EQ(Vector3::Project(Vector3::one(), Vector3::zero()), Vector3::zero());
    // The dot product 8 over the squared length 16 is 0.5, and half of (4,0,0) has x = 2.
    EXPECT_NEAR(Vector3::Project(Vector3(2, 3, 0), Vector3(4, 0, 0)).x, 2.0f, 1e-6f);
}

TEST(Math, EulerAnglesRoundTripAndAreNormalised) {
    struct Case {
        Vector3 in, out;
    };
    for (auto c :
         {Case{{0, 0, -90}, {0, 0, 270}}, Case{{0, 0, 450}, {0, 0, 90}}, Case{{30, 40, 50}, {30, 40, 50}},
          Case{{0, 180, 0}, {0, 180, 0}}, Case{{-10, 0, 0}, {350, 0, 0}}}) {
        Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        EXPECT_NEAR(e.x, c.out.x, 1e-3f);
        EXPECT_NEAR(e.y, c.out.y, 1e-3f);
        EXPECT_NEAR(e.z, c.out.z, 1e-3f);
        EXPECT_GE(e.z, 0.0f);
        EXPECT_LT(e.z, 360.0f);
    }
}

TEST(Math, EulerOrderIsZThenXThenY) {
    // Rotating the x axis by z=90 then y=90: (1,0,0) -> (0,1,0) -> (0,1,0).
    Vector3 v = Quaternion::Euler(0, 90, 90) * Vector3::right();
    // Turning about y first would put the x axis on the z axis, which the z turn leaves alone, and
    // v.y would be 0.
    EXPECT_NEAR(v.y, 1.0f, 1e-5f);
    // x=90 then y=90 on the forward axis: (0,0,1) -> (0,-1,0) -> (0,-1,0).
    Vector3 f = Quaternion::Euler(90, 90, 0) * Vector3::forward();
    EXPECT_NEAR(f.y, -1.0f, 1e-5f);
}

TEST(Math, ColourEqualityUsesTheSummedSquareRule) {
    // The squared differences are 1e-12 here and 1e-8 below, so the cutoff lies between them.
    EXPECT_TRUE(Color(1, 0, 0, 1) == Color(1, 0.000001f, 0, 1));
    EXPECT_FALSE(Color(1, 0, 0, 1) == Color(1, 0.0001f, 0, 1));
}

TEST(Math, FloatAccumulationStaysSinglePrecision) {
    float t = 0;
    for (int i = 0; i < 30; ++i) t += 0.1f;
    // A sum kept in wider precision would land closer to 3 and fail this exact comparison.
    EXPECT_EQ(t, 2.9999993f);
    EXPECT_FALSE(Mathf::IsRoundedNumber(t));
    EXPECT_TRUE(Mathf::IsRoundedNumber(3.0f));
}

TEST(Random, IntRangeExcludesMaxAndFloatRangeIncludesBoth) {
    RandomStream r(7);
    bool sawMin = false;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(1, 3);
        EXPECT_TRUE(v == 1 || v == 2);
        sawMin |= v == 1;
        float f = r.Range(-3.0f, 7.0f);
        EXPECT_GE(f, -3.0f);
        EXPECT_LE(f, 7.0f);
        Vector2 p = r.insideUnitCircle();
        EXPECT_LE(p.sqrMagnitude(), 1.0f + 1e-5f);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
}

TEST(Random, StreamsAreSeededAndIndependent) {
    Random::InitState(42);
    int a = Random::Range(0, 1000000);
    Random::InitState(42);
    Random::Effects().NextU32();  // effects draws do not move the gameplay stream
    EXPECT_EQ(Random::Range(0, 1000000), a);
}

TEST(Format, CompositeAndPadding) {
    EXPECT_EQ(Format("Level {0}", 12), "Level 12");
    EXPECT_EQ(Format("{1}/{0}", 3, "x"), "x/3");
    EXPECT_EQ(Format("{0:00}", 7), "07");
    // A placeholder with no matching argument stays in the text.
    EXPECT_EQ(Format("{0} {5}", 1), "1 {5}");
    EXPECT_EQ(ToInvariant(0.5f), "0.5");
    EXPECT_EQ(ToInvariant(2.0), "2");
    EXPECT_EQ(FormatMinutesSeconds(3725), "02:05");  // hours dropped
    // The fraction is cut, not rounded, or this would read 01:00.
    EXPECT_EQ(FormatMinutesSeconds(59.9), "00:59");
}
