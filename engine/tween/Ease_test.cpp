/*
 * Checks the easing curves as pure functions, without an engine fixture. One test sweeps the whole
 * enum for its end points, one compares a table of samples with expected values, and one varies
 * the overshoot, amplitude and period. Name turns a curve into text so that a failure inside a
 * loop tells which curve broke.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct Sample {
    EaseType type;
    float t, expected;
};
// The table is indexed by the enum's numeric value, so it must keep the declaration order of
// EaseType. An enumerator added without a name here would shift the labels or read past the end.
const char* Name(EaseType e) {
    static const char* names[] = {
        "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
        "InCubic",   "OutCubic",   "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
        "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
        "InOutCirc", "InElastic",  "OutElastic", "InOutElastic", "InBack",    "OutBack",    "InOutBack",
        "InBounce",  "OutBounce",  "InOutBounce"};
    return names[static_cast<int>(e)];
}
}  // namespace

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Relies on InOutBounce being the last enumerator and on the values running without gaps from
    // 0; a curve declared after it would go untested.
    for (int i = 0; i <= static_cast<int>(EaseType::InOutBounce); ++i) {
        auto e = static_cast<EaseType>(i);
        EXPECT_NEAR(Ease(e, 0.0f), 0.0f, 1e-5f) << Name(e);
        EXPECT_NEAR(Ease(e, 1.0f), 1.0f, 1e-5f) << Name(e);
    }
}

TEST(Ease, ValuesAtSamplePoints) {
    // Most InOut curves are sampled at 0.25 or 0.75 because many of them pass through 0.5 at the
    // midpoint, which would tell little about their shape. OutBounce at 0.2 falls in the first
    // arc, 7.5625 * 0.04 = 0.3025, and at 0.5 in the second.
    const Sample samples[] = {
        {EaseType::Linear, 0.3f, 0.3f},           {EaseType::InSine, 0.5f, 0.2928932f},
        {EaseType::OutSine, 0.5f, 0.7071068f},    {EaseType::InOutSine, 0.25f, 0.1464466f},
        {EaseType::InQuad, 0.5f, 0.25f},          {EaseType::OutQuad, 0.25f, 0.4375f},
        {EaseType::OutQuad, 0.5f, 0.75f},         {EaseType::InOutQuad, 0.25f, 0.125f},
        {EaseType::InOutQuad, 0.75f, 0.875f},     {EaseType::InCubic, 0.5f, 0.125f},
        {EaseType::OutCubic, 0.5f, 0.875f},       {EaseType::InOutCubic, 0.25f, 0.0625f},
        {EaseType::InOutCubic, 0.75f, 0.9375f},   {EaseType::InQuart, 0.5f, 0.0625f},
        {EaseType::OutQuart, 0.5f, 0.9375f},      {EaseType::InOutQuart, 0.25f, 0.03125f},
        {EaseType::InQuint, 0.5f, 0.03125f},      {EaseType::OutQuint, 0.5f, 0.96875f},
        {EaseType::InOutQuint, 0.75f, 0.984375f}, {EaseType::InExpo, 0.5f, 0.03125f},
        {EaseType::OutExpo, 0.5f, 0.96875f},      {EaseType::InOutExpo, 0.25f, 0.015625f},
        {EaseType::InCirc, 0.5f, 0.1339746f},     {EaseType::OutCirc, 0.5f, 0.8660254f},
        {EaseType::InOutCirc, 0.25f, 0.0669873f}, {EaseType::InElastic, 0.5f, -0.015625f},
        {EaseType::OutElastic, 0.5f, 1.015625f},  {EaseType::InOutElastic, 0.25f, -0.0078125f},
        {EaseType::InBack, 0.5f, -0.0876975f},    {EaseType::OutBack, 0.5f, 1.0876975f},
        {EaseType::InOutBack, 0.5f, 0.5f},        {EaseType::InOutBack, 0.25f, -0.0996818f},
        {EaseType::InBounce, 0.5f, 0.234375f},    {EaseType::OutBounce, 0.5f, 0.765625f},
        {EaseType::OutBounce, 0.2f, 0.3025f},     {EaseType::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Sample& s : samples)
        EXPECT_NEAR(Ease(s.type, s.t), s.expected, 2e-5f) << Name(s.type) << " at " << s.t;
}

TEST(Ease, OvershootAndElasticParametersChangeTheCurve) {
    // No overshoot: InBack is a plain cubic.
    EXPECT_NEAR(Ease(EaseType::InBack, 0.5f, 0.0f, 0.0f), 0.125f, 1e-6f);
    // At 0.7 an overshoot of 3 gives 1.162, the default about 1.080.
    EXPECT_GT(Ease(EaseType::OutBack, 0.7f, 3.0f, 0.0f), Ease(EaseType::OutBack, 0.7f));
    // The defaults are what the two-argument form uses.
    EXPECT_FLOAT_EQ(Ease(EaseType::OutBack, 0.4f, kDefaultOvershoot, 0), Ease(EaseType::OutBack, 0.4f));
    EXPECT_FLOAT_EQ(Ease(EaseType::OutElastic, 0.4f, kDefaultAmplitude, kDefaultPeriod),
                    Ease(EaseType::OutElastic, 0.4f));
    // A bigger amplitude swings further; a different period moves the swings; amplitudes below 1 count as 1.
    EXPECT_GT(std::abs(Ease(EaseType::InElastic, 0.8f, 2.0f, 0.3f)),
              std::abs(Ease(EaseType::InElastic, 0.8f)));
    // With period 0.3 the curve is at 0.875 here, with 0.5 at about 1.101.
    EXPECT_NE(Ease(EaseType::OutElastic, 0.3f, 1.0f, 0.5f), Ease(EaseType::OutElastic, 0.3f));
    // Amplitude 0.2 is raised to 1, so both sides take the same path.
    EXPECT_FLOAT_EQ(Ease(EaseType::OutElastic, 0.3f, 0.2f, 0.3f), Ease(EaseType::OutElastic, 0.3f));
}
