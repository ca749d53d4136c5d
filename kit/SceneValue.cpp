/*
 * Puts the active scene's name, or "(no scene)" when there is none, before the caller's text and
 * logs it as an error.
 */
#include "kit/SceneValue.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace Games::Common {

void ReportBadSceneValue(const engine::Object* context, std::string_view what) {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    std::string line = scene ? scene->name() : std::string("(no scene)");
    line += ": ";
    line += what;
    engine::Debug::LogError(line, context);
}

}  // namespace Games::Common
