#pragma once
// Small class-wide helpers shared by the mini-games.
#include "engine/core/Core.h"

class Utils {
public:
    // Each coordinate drawn uniformly in [min + offset, max - offset] (gameplay random stream).
    static engine::Vector3 RandomPointInBounds(const engine::Bounds& bounds, const engine::Vector3& offset);
    // The inner box lies within the outer one on x and y; touching edges count, z is ignored.
    static bool IsObjectInside(const engine::Bounds& outerBounds, const engine::Bounds& innerBounds);
    // A whole number within the 32-bit integer range.
    static bool IsRoundedNumber(float number);
};
