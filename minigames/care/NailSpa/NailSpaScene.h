#pragma once
// The nail spa's placeholder scene, registered as "NailSpa".
namespace Games::NailSpa {

// How far above the finger a carried tool sits (its working point is its middle).
inline constexpr float kToolLift = 0.8f;

void BuildNailSpaScene();

}  // namespace Games::NailSpa
