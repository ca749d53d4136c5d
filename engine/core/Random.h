#pragma once
// Seedable random numbers (PCG32) with the usual game-engine API. Two streams: gameplay draws and visual
// effects (shakes, particles), so that effects never change what the game draws.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// One PCG32 stream: the same seed gives the same draws.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }
    void Seed(uint64_t seed);  // restarts the stream from `seed`
    uint32_t NextU32();        // the next raw 32 bits
    // [min, max): returns min when min >= max.
    int Range(int min, int max);
    // [min, max], both ends included.
    float Range(float min, float max);
    // [0, 1], both ends included.
    float value();
    // Uniform on the unit disc.
    Vector2 insideUnitCircle();
    Vector3 insideUnitSphere();  // uniform in the unit ball
    Vector3 onUnitSphere();      // uniform on the unit sphere

private:
    uint64_t _state = 0;
    uint64_t _inc = 0;
};

// The game-wide streams, and shortcuts that draw from the gameplay one.
class Random {
public:
    static RandomStream& Gameplay();       // the stream game rules draw from
    static RandomStream& Effects();        // the stream visual effects draw from
    static void InitState(uint64_t seed);  // seeds both streams

    // Gameplay().Range: [min, max).
    static int Range(int min, int max) { return Gameplay().Range(min, max); }
    // Gameplay().Range: [min, max].
    static float Range(float min, float max) { return Gameplay().Range(min, max); }
    static float value() { return Gameplay().value(); }  // Gameplay().value: [0, 1]
    // Gameplay().insideUnitCircle.
    static Vector2 insideUnitCircle() { return Gameplay().insideUnitCircle(); }
};

}  // namespace engine
