#pragma once
// The teeth cleaning level's placeholder scene, registered as "TeethCleaning".
namespace Games::TeethCleaning {

void BuildTeethCleaningScene();

// Each tool's tip rides this far above the finger.
inline constexpr float kToolLift = 0.8f;

}  // namespace Games::TeethCleaning
