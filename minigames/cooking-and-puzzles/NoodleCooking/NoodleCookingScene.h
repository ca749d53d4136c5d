#pragma once
// Where the noodle level's pieces stand, in world units, for the scene and its test.
#include "engine/core/Math.h"

namespace Games::NoodleCooking::Layout {

// First stage.
inline const engine::Vector3 kCup[2] = {{-3.6f, -6.0f, 0}, {-1.2f, -6.0f, 0}};
inline const engine::Vector3 kPourTarget{-0.4f, 3.4f, 0};
inline const engine::Vector3 kKettleBase{0, -2.2f, 0};
inline const engine::Vector3 kSwitch{0.9f, -1.4f, 0};
inline const engine::Vector3 kPlug{3.0f, -6.5f, 0};
inline const engine::Vector3 kSocket{4.2f, -1.5f, 0};

// Second stage.
inline const engine::Vector3 kNoodleBox{0, -1.5f, 0};
inline const engine::Vector3 kLidTap{0, -0.1f, 0};  // the top of the closed cup
inline const engine::Vector3 kSauce{-3.4f, 4.0f, 0};
inline const engine::Vector3 kSpice{-1.0f, 4.0f, 0};
inline const engine::Vector3 kKettle{3.3f, 4.0f, 0};
inline constexpr int kToppingCount = 3;
inline const engine::Vector3 kTopping[kToppingCount] = {
    {-3.4f, -7.0f, 0}, {-1.2f, -7.0f, 0}, {1.0f, -7.0f, 0}};
inline constexpr float kScissorDuration = 1.2f;

}  // namespace Games::NoodleCooking::Layout
