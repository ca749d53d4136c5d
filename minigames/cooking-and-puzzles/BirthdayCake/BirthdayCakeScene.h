#pragma once
#include "engine/core/Math.h"

namespace Games::BirthdayCake {
// The level scene (also called by tests that change a scene value before it wakes).
void BuildBirthdayCakeScene();
// Where the cake sits.
inline constexpr engine::Vector3 kCakeCenter{0, 1.6f, 0};
}  // namespace Games::BirthdayCake
