#pragma once
// The leg-shaving level's placeholder scene, for its test and the level flow.

namespace Games::ShaveLegs {

// How far above the finger a tray tool is carried, so the finger does not hide its tip.
inline constexpr float kToolLift = 0.8f;

void BuildShaveLegsScene();

}  // namespace Games::ShaveLegs
