#pragma once
// How a run begins, the same in the program and in tests: the scenes are listed, the services object is
// made before the first scene, and the first scene loads.
#include "engine/core/Engine.h"

namespace Startup {

void Begin(engine::Engine& engine);

}  // namespace Startup
