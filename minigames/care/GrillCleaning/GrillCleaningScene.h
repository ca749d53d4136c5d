#pragma once
// The grill level's placeholder scene, for tests that alter it before it runs.

namespace Games::GrillCleaning {

void BuildGrillCleaningScene();

}  // namespace Games::GrillCleaning
