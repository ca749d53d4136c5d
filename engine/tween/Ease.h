#pragma once
// Easing curves as pure functions of normalised time. t = 0 gives 0 and t = 1 gives 1 for every curve;
// Back and Elastic leave [0, 1] in between on purpose.
namespace engine {

// The standard easing curves.
enum class EaseType {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// What a tween uses when none is set.
inline constexpr EaseType kDefaultEase = EaseType::OutQuad;
inline constexpr float kDefaultOvershoot = 1.70158f;  // Back: about 10% past the end
inline constexpr float kDefaultAmplitude = 1.0f;      // Elastic: no extra swing
// Elastic: the default period.
inline constexpr float kDefaultPeriod = 0.3f;  // Elastic

// With the default overshoot, amplitude and period.
float Ease(EaseType type, float t);
// `overshootOrAmplitude` is the overshoot of the Back curves and the amplitude of the Elastic ones (values
// below 1 count as 1); `period` is the Elastic period (<= 0: the default). Other curves ignore both.
float Ease(EaseType type, float t, float overshootOrAmplitude, float period);

}  // namespace engine
