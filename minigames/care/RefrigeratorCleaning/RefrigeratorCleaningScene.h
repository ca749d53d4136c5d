#pragma once
// The refrigerator level's placeholder scene, for tests that alter it before it runs.

namespace Games::RefrigeratorCleaning {

void BuildRefrigeratorCleaningScene();

}  // namespace Games::RefrigeratorCleaning
