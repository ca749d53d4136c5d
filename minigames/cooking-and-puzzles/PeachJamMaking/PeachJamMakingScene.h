#pragma once
// The peach-jam level's placeholder scene, for its test and the level flow.

namespace Games::PeachJamMaking {

void BuildPeachJamMakingScene();

}  // namespace Games::PeachJamMaking
