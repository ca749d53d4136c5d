#pragma once
// The pizza level's placeholder scene: the dough in the middle, the rolling pin, sauce spoon and cheese
// along the bottom, two topping bowls that slide in at the top, and three cutters around the baked pizza.
#include "engine/core/Math.h"

namespace Games::PizzaMaking {

inline constexpr engine::Vector3 kPizzaCenter{0, 0.23f, 0};
inline constexpr float kPizzaRadius = 3.0f;
inline constexpr int kToppingsPerKind = 3;
inline constexpr int kCutterCount = 3;
// Distance of a cutter from the pizza's centre, on the side its cut starts from.
inline constexpr float kCutterDistance = 4.5f;

// Where a topping slot lies in world units (salami or mushroom, slot 0..kToppingsPerKind-1).
engine::Vector3 SalamiSlot(int index);
engine::Vector3 MushroomSlot(int index);

void BuildScene();

}  // namespace Games::PizzaMaking
