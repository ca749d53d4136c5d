/*
 * Turns raw 32-bit draws into integers, floats and points, and holds the two game-wide streams,
 * each created on first use. Results depend on draw order: a point in the circle takes two draws,
 * one in the ball three.
 */
#include "engine/core/Random.h"

namespace engine {

void RandomStream::Seed(uint64_t seed) {
    _state = 0;
    // The increment must be odd for the state to run through its full period.
    _inc = (seed << 1u) | 1u;
    NextU32();
    _state += seed;
    NextU32();
}

uint32_t RandomStream::NextU32() {
    uint64_t old = _state;
    _state = old * 6364136223846793005ULL + _inc;
    uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
}

int RandomStream::Range(int min, int max) {
    if (min >= max) return min;
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    // Rejection keeps the draw unbiased.
    uint32_t threshold = (-span) % span;
    // For a span of 3 the threshold is 1, so only r = 0 is redrawn and each remainder is equally
    // likely.
    uint32_t r;
    do r = NextU32();
    while (r < threshold);
    return static_cast<int>(static_cast<int64_t>(min) + r % span);
}

float RandomStream::value() {
    return static_cast<float>(NextU32() / 4294967295.0);
}

float RandomStream::Range(float min, float max) {
    return min + (max - min) * value();
}

Vector2 RandomStream::insideUnitCircle() {
    float a = value() * 2.0f * Mathf::PI;
    // Area grows with the square of the radius, so the root spreads points evenly.
    float r = std::sqrt(value());
    return {r * std::cos(a), r * std::sin(a)};
}

Vector3 RandomStream::onUnitSphere() {
    float z = Range(-1.0f, 1.0f);
    float a = value() * 2.0f * Mathf::PI;
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

Vector3 RandomStream::insideUnitSphere() {
    return onUnitSphere() * std::cbrt(value());
}

RandomStream& Random::Gameplay() {
    static RandomStream s(1);
    return s;
}
RandomStream& Random::Effects() {
    static RandomStream s(2);
    return s;
}
void Random::InitState(uint64_t seed) {
    Gameplay().Seed(seed);
    Effects().Seed(seed ^ 0x9e3779b97f4a7c15ULL);
}

}  // namespace engine
