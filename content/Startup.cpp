/*
 * Lists the scenes and adds the services bootstrap before StartGame, which needs both in place.
 */
#include "content/Startup.h"

#include "content/Scenes.h"
#include "services/Bootstrapper3rd.h"

namespace Startup {

void Begin(engine::Engine& engine) {
    Scenes::RegisterScenes();
    engine.AddBootstrap([] { Bootstrapper3rd::Execute(); });
    engine.StartGame();
}

}  // namespace Startup
