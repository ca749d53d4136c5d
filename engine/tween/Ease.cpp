/*
 * Evaluates easing curves as stateless functions of normalised time. The two-argument form picks
 * the default shape parameter and forwards to the four-argument form, whose switch holds the
 * formulas. Bounce and Elastic each have one helper, and their other variants come from mirroring
 * it in time and value. Input is not clamped on entry, so the polynomial curves extrapolate
 * outside 0 to 1.
 */
#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi / 2;
constexpr float kTwoPi = kPi * 2;

// Four parabolas of equal steepness with rising floors. Since n equals d squared, neighbouring
// arcs meet at 1: at t = 1 / 2.75 the first gives 1, and the second gives 0.25 + 0.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The elastic "in" curve; the others are built from it by mirroring.
float InElastic(float t, float amplitude, float period) {
    // The formula leaves about -0.0005 at t = 0 with the defaults, so the ends are pinned to exact
    // values.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // asin(1 / a) is NaN for an amplitude between 0 and 1, hence the floor.
    float a = amplitude < 1 ? 1 : amplitude;
    float p = period > 0 ? period : kDefaultPeriod;
    // Phase shift that makes the sine term reach exactly 1 at t = 1. An amplitude of 1 gives a
    // quarter period, 0.075 for a period of 0.3.
    float s = p / kTwoPi * std::asin(1 / a);
    float u = t - 1;
    return -(a * std::pow(2.0f, 10 * u) * std::sin((u - s) * kTwoPi / p));
}
}  // namespace

float Ease(EaseType type, float t) {
    // The third argument means amplitude for Elastic but overshoot for Back, so the default
    // depends on the curve.
    bool elastic =
        type == EaseType::InElastic || type == EaseType::OutElastic || type == EaseType::InOutElastic;
    return Ease(type, t, elastic ? kDefaultAmplitude : kDefaultOvershoot, kDefaultPeriod);
}

float Ease(EaseType type, float t, float ov, float period) {
    switch (type) {
        case EaseType::Linear:
            return t;
        case EaseType::InSine:
            return 1 - std::cos(t * kHalfPi);
        case EaseType::OutSine:
            return std::sin(t * kHalfPi);
        case EaseType::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1);
        case EaseType::InQuad:
            return t * t;
        case EaseType::OutQuad:
            return -t * (t - 2);
        case EaseType::InOutQuad:
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case EaseType::InCubic:
            return t * t * t;
        case EaseType::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case EaseType::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            // Maps the second half to -1..0: t = 0.75 gives u = -0.5 and a result of 0.9375.
            float u = 2 * t - 2;
            return 0.5f * u * u * u + 1;
        }
        case EaseType::InQuart:
            return t * t * t * t;
        case EaseType::OutQuart: {
            float u = t - 1;
            return 1 - u * u * u * u;
        }
        case EaseType::InOutQuart: {
            if (t < 0.5f) return 8 * t * t * t * t;
            float u = t - 1;
            return 1 - 8 * u * u * u * u;
        }
        case EaseType::InQuint:
            return t * t * t * t * t;
        case EaseType::OutQuint: {
            float u = t - 1;
            return u * u * u * u * u + 1;
        }
        case EaseType::InOutQuint: {
            if (t < 0.5f) return 16 * t * t * t * t * t;
            float u = 2 * t - 2;
            return 0.5f * u * u * u * u * u + 1;
        }
        case EaseType::InExpo:
            // Without the guard t = 0 would give 2^-10, about 0.001, instead of 0.
            return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case EaseType::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case EaseType::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 20 * t - 10);
            return 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
        case EaseType::InCirc:
            // The fmax keeps the square root from turning NaN when t lands slightly above 1.
            return 1 - std::sqrt(std::fmax(0.0f, 1 - t * t));
        case EaseType::OutCirc: {
            float u = t - 1;
            return std::sqrt(std::fmax(0.0f, 1 - u * u));
        }
        case EaseType::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1 - std::sqrt(std::fmax(0.0f, 1 - 4 * t * t)));
            float u = 2 * t - 2;
            return 0.5f * (std::sqrt(std::fmax(0.0f, 1 - u * u)) + 1);
        }
        case EaseType::InElastic:
            return InElastic(t, ov, period);
        case EaseType::OutElastic:
            return 1 - InElastic(1 - t, ov, period);
        case EaseType::InOutElastic:
            if (t < 0.5f) return 0.5f * InElastic(2 * t, ov, period);
            // The second half is the first one rotated about (0.5, 0.5).
            return 0.5f + 0.5f * (1 - InElastic(2 - 2 * t, ov, period));
        case EaseType::InBack:
            return t * t * ((ov + 1) * t - ov);
        case EaseType::OutBack: {
            float u = t - 1;
            return u * u * ((ov + 1) * u + ov) + 1;
        }
        case EaseType::InOutBack: {
            // Each half is drawn at half height, which would shrink the dip; with the default
            // overshoot this factor brings it back to about 0.1.
            float s = ov * 1.525f;
            if (t < 0.5f) {
                float u = 2 * t;
                return 0.5f * u * u * ((s + 1) * u - s);
            }
            float u = 2 * t - 2;
            return 0.5f * (u * u * ((s + 1) * u + s) + 2);
        }
        case EaseType::InBounce:
            return 1 - OutBounce(1 - t);
        case EaseType::OutBounce:
            return OutBounce(t);
        case EaseType::InOutBounce:
            if (t < 0.5f) return 0.5f * (1 - OutBounce(1 - 2 * t));
            return 0.5f * OutBounce(2 * t - 1) + 0.5f;
    }
    // Reached only by a value outside the enumerators, which then behaves as Linear.
    return t;
}

}  // namespace engine
