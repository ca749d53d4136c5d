#pragma once
// Where the mooncake scene puts the pieces the player reaches for (read by the level's test).
#include "engine/core/Math.h"

namespace Games::MoonCake {

inline const engine::Vector3 kBowlCenter{0, -2.5f, 0};
inline const engine::Vector3 kDoughCenter{0, 1.5f, 0};
constexpr float kTrayY = -7.2f;

// The four dough pieces of the dough scene, left to right.
engine::Vector3 BatterPosition(int index);
// The oven's tray slots once it has opened.
engine::Vector3 OvenSlot(int index);
// Slot `slot` of cake box `box` in the boxing scene.
engine::Vector3 CakeBoxSlot(int box, int slot);
// The plate's slots.
engine::Vector3 PlateSlot(int index);
inline const engine::Vector3 kPlateCenter{0, 1.0f, 0};

void BuildScene();

}  // namespace Games::MoonCake
