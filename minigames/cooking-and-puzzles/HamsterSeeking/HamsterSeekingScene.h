#pragma once

namespace Games::HamsterSeeking {

// The garden and the room, each with three hamsters hiding, their icons, and the curtain between them.
void BuildHamsterSeekingScene();

}  // namespace Games::HamsterSeeking
