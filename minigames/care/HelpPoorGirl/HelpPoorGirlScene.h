#pragma once
// The poor girl's placeholder scene, registered as "HelpPoorGirl".
namespace Games::HelpPoorGirl {

// How far above the finger a carried tool sits (its working point is its middle).
inline constexpr float kToolLift = 0.8f;

void BuildHelpPoorGirlScene();

}  // namespace Games::HelpPoorGirl
