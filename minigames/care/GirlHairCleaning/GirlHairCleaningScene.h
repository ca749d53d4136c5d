#pragma once
#include "engine/core/Math.h"

namespace Games::GirlHairCleaning {

// The girl's head with its stack of hair layers, three ornaments and their basket, and the tools' tray.
void BuildGirlHairCleaningScene();

// Where the hair layers lie and how big they are (world units).
inline constexpr engine::Vector3 kHairCentre{0, 0.9f, 0};
inline constexpr engine::Vector2 kHairSize{7.6f, 9.2f};

}  // namespace Games::GirlHairCleaning
