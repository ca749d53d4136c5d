/*
 * Stateless helpers for bounds and numbers: arguments come in, results go back by value, and the
 * one shared thing touched is the engine's Random stream.
 */
#include "core/Utils.h"

#include <cmath>

using namespace engine;

Vector3 Utils::RandomPointInBounds(const Bounds& bounds, const Vector3& offset) {
    Vector3 mn = bounds.min(), mx = bounds.max();
    // The offset is taken off both ends: x from 0 to 4 with offset 0.5 draws from 0.5 to 3.5.
    // Braces evaluate left to right, so each call uses the stream in the order x, y, z.
    return {Random::Range(mn.x + offset.x, mx.x - offset.x), Random::Range(mn.y + offset.y, mx.y - offset.y),
            Random::Range(mn.z + offset.z, mx.z - offset.z)};
}

bool Utils::IsObjectInside(const Bounds& outerBounds, const Bounds& innerBounds) {
    Vector3 o0 = outerBounds.min(), o1 = outerBounds.max();
    Vector3 i0 = innerBounds.min(), i1 = innerBounds.max();
    return i0.x >= o0.x && i1.x <= o1.x && i0.y >= o0.y && i1.y <= o1.y;
}

bool Utils::IsRoundedNumber(float number) {
    // Working in double keeps the upper limit 2147483647 exact; as a float it would round up to
    // 2147483648.
    double floor = std::floor(static_cast<double>(number));
    // NaN fails both comparisons; beyond the 32-bit range no integer equals it.
    if (!(floor >= -2147483648.0 && floor <= 2147483647.0)) return false;
    // The range test must come first, because casting an out-of-range double to int is undefined.
    return static_cast<double>(number) == static_cast<double>(static_cast<int>(floor));
}
