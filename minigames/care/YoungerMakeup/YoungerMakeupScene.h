#pragma once
// The younger makeup level's placeholder scene, registered as "YoungerMakeup".
namespace Games::YoungerMakeup {

void BuildYoungerMakeupScene();

// Each tool's tip rides this far above the finger.
inline constexpr float kToolLift = 0.8f;

}  // namespace Games::YoungerMakeup
