/*
 * Fills the engine's build list in a fixed order: the loading scene, Home, then the scenes for the
 * level records loaded from the levels folder.
 */
#include "content/Scenes.h"

#include "content/LevelScenes.h"
#include "core/DataManager.h"
#include "engine/core/Scene.h"

namespace Scenes {

void RegisterScenes() {
    engine::SceneManager::AddToBuildList(kFirstScene, BuildFirstScene);
    engine::SceneManager::AddToBuildList(kHomeScene, BuildHomeScene);
    // A name listed earlier by other code would hold index 0; this reports it and carries on.
    if (engine::SceneManager::SceneNameAt(0) != kFirstScene)
        engine::Debug::LogError(std::string("The first scene must be \"") + kFirstScene +
                                "\" at build index 0");
    LevelScenes::AddToBuildList(LevelSO::LoadAll(DataManager::kLevelsFolder));
}

}  // namespace Scenes
