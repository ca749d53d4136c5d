#pragma once
// The help the dog level's placeholder scene, registered as "HelpTheDog".
#include "engine/core/Math.h"

namespace Games::HelpTheDog {

void BuildHelpTheDogScene();

// The middle of the dog's body, and of its coat's layers.
inline const engine::Vector3 kBody{0, 0.4f, 0};
inline const engine::Vector2 kBodySize{7.6f, 6.2f};
// Where its mouth is: the food goes there.
inline const engine::Vector3 kMouth{0, 4.1f, 0};
// Each tool's working point rides this far above the finger.
inline constexpr float kToolLift = 0.8f;

}  // namespace Games::HelpTheDog
