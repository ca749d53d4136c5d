#pragma once

namespace Games::HamsterSeeking {

// The garden and the room, each with three hamsters hiding, their icons, and the curtain between them.
void BuildHamsterSeekingScene();

// The layer the hamsters and their hiding places are on: the only one a touch can hit.
inline constexpr int kHideoutLayer = 8;

}  // namespace Games::HamsterSeeking
