#pragma once
// Seedable random numbers (PCG32) with the usual game-engine API. Two streams: gameplay draws and visual
// effects (shakes, particles), so that effects never change what the game draws.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }
    void Seed(uint64_t seed);
    uint32_t NextU32();
    // [min, max): returns min when min >= max.
    int Range(int min, int max);
    // [min, max], both ends included.
    float Range(float min, float max);
    // [0, 1], both ends included.
    float value();
    // Uniform on the unit disc.
    Vector2 insideUnitCircle();
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();

private:
    uint64_t _state = 0;
    uint64_t _inc = 0;
};

class Random {
public:
    static RandomStream& Gameplay();
    static RandomStream& Effects();
    static void InitState(uint64_t seed);  // seeds both streams

    static int Range(int min, int max) { return Gameplay().Range(min, max); }
    static float Range(float min, float max) { return Gameplay().Range(min, max); }
    static float value() { return Gameplay().value(); }
    static Vector2 insideUnitCircle() { return Gameplay().insideUnitCircle(); }
};

}  // namespace engine
