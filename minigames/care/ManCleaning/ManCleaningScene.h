#pragma once
// The man grooming's placeholder scene, registered as "ManCleaning".
namespace Games::ManCleaning {

// How far above the finger a carried tool sits (its working point is its middle).
inline constexpr float kToolLift = 0.8f;

void BuildManCleaningScene();

}  // namespace Games::ManCleaning
