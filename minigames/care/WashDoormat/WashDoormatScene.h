#pragma once
// The doormat level's placeholder scene, for tests that alter it before it runs.

namespace Games::WashDoormat {

void BuildWashDoormatScene();

}  // namespace Games::WashDoormat
