#pragma once
// The pond cleanup level's placeholder scene, registered as "PondCleanup".
namespace Games::PondCleanup {

void BuildPondCleanupScene();

// Each tray tool rides this far above the finger that holds it.
inline constexpr float kToolLift = 0.8f;

}  // namespace Games::PondCleanup
