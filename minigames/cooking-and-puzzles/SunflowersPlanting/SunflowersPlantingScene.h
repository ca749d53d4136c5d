#pragma once
// The sunflowers planting level's placeholder scene, registered as "SunflowersPlanting".
namespace Games::SunflowersPlanting {

void BuildSunflowersPlantingScene();

// The bags and the hose ride this far above the finger that holds them; the hose sprays this far above
// its own middle.
inline constexpr float kToolLift = 1.2f;
inline constexpr float kSprayReach = 1.2f;

}  // namespace Games::SunflowersPlanting
