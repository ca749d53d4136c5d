#pragma once
// The lip care level's placeholder scene, registered as "LipCleaning".
namespace Games::LipCleaning {

void BuildLipCleaningScene();

// Each tool's tip rides this far above the finger.
inline constexpr float kToolLift = 0.8f;

}  // namespace Games::LipCleaning
