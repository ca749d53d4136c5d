#pragma once
// The fan level's placeholder scene, for tests that alter it before it runs.

namespace Games::FanCleaning {

void BuildFanCleaningScene();

}  // namespace Games::FanCleaning
