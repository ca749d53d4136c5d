/*
 * Tests curve evaluation against hand-worked values and checks that keys stay in time order. The
 * first test runs one table of curves through Evaluate, covering inside a segment, beyond both
 * ends, one key, no key and an infinite tangent; the second adds keys out of order.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

using engine::AnimationCurve;
using engine::Keyframe;

namespace {

// One evaluation of `curve` at `x`; `what` is printed on failure to tell the rows apart.
struct CurveCase {
    const char* what;
    AnimationCurve curve;
    float x;
    float expected;
};

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsAndClampsOutside) {
    const float inf = std::numeric_limits<float>::infinity();
    // A curve keyed in degrees, as the pouring vessels use: 0..360 to 1..0 with a bend in the middle.
    AnimationCurve tilt{{0, 1, 0, 0}, {180, 0.5f, -1.0f / 360, -1.0f / 360}, {360, 0, 0, 0}};
    // In the row where tangents weigh in, h10 at 0.5 is 0.125 - 0.5 + 0.5 = 0.125, which times the
    // tangent 2 gives 0.25, and h01 adds 0.5. In the last row the chord falls 0.5 over 180, a
    // slope of -1/360 equal to both tangents, so half way is 0.75.
    const CurveCase cases[] = {
        {"linear inside", AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1.0f},
        {"linear end", AnimationCurve::Linear(0, 0, 2, 4), 2.0f, 4.0f},
        {"clamped before the first key", AnimationCurve::Linear(1, 3, 2, 5), -10.0f, 3.0f},
        {"clamped after the last key", AnimationCurve::Linear(1, 3, 2, 5), 10.0f, 5.0f},
        {"flat tangents: smoothstep at a quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"flat tangents: half way", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        // Out tangent 2, in tangent 0 over [0, 1]: h00*0 + h10*2 + h01*1 at s = 0.5.
        {"tangents weigh in", AnimationCurve{{0, 0, 0, 2}, {1, 1, 0, 0}}, 0.5f, 0.25f + 0.5f},
        {"one key is a constant", AnimationCurve{{5, 7, 3, 3}}, -100.0f, 7.0f},
        {"one key is a constant after it", AnimationCurve{{5, 7, 3, 3}}, 100.0f, 7.0f},
        {"no key gives zero", AnimationCurve{}, 1.0f, 0.0f},
        {"an infinite tangent steps", AnimationCurve{{0, 1, 0, inf}, {1, 2, 0, 0}}, 0.9f, 1.0f},
        {"degree-keyed middle key", tilt, 180.0f, 0.5f},
        // With the middle key's slope matching the chord, the first half is exactly linear.
        {"degree-keyed first half",
         AnimationCurve{{0, 1, -1.0f / 360, -1.0f / 360}, {180, 0.5f, -1.0f / 360, 0}}, 90.0f, 0.75f},
    };
    for (const CurveCase& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.x), c.expected, 1e-5f) << c.what;
}

TEST(AnimationCurveTest, KeysAddedOutOfOrderAreSorted) {
    AnimationCurve c;
    // The later key goes in first, so the next one has to be inserted in front of it.
    c.AddKey(1.0f, 10.0f);
    c.AddKey(0.0f, 0.0f);
    EXPECT_EQ(c.AddKey(Keyframe{0.5f, 2.0f, 0, 0}), 1);
    ASSERT_EQ(c.length(), 3);
    EXPECT_FLOAT_EQ(c.keys()[0].time, 0.0f);
    EXPECT_FLOAT_EQ(c.keys()[2].time, 1.0f);
    // Exactly on a middle key s is 0, so the key's own value comes back.
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 2.0f);
    EXPECT_FLOAT_EQ(c.Evaluate(0.0f), 0.0f);
}

}  // namespace
