#pragma once
// The make-up cleaning level's placeholder scene, registered as "MakeupCleaning".
namespace Games::MakeupCleaning {

void BuildMakeupCleaningScene();

// Where each tool holds the finger: its tip rides this far above the finger.
inline constexpr float kToolLift = 0.8f;

}  // namespace Games::MakeupCleaning
