#pragma once
// Mini-game scenes by namespace. A mini-game's scene file registers its builder under its namespace,
//     static LevelScenes::Registrar s_scene("DeskCleaning", BuildDeskCleaningScene);
// and each level record names the namespace that plays it, so "Level12" resolves to a scene without any
// mini-game knowing its id. (A file-scope registrar in a static library is dropped by the linker unless
// the library is linked whole: content/CMakeLists.txt says how a mini-game library joins.)
#include <memory>
#include <string>
#include <vector>

#include "core/LevelSO.h"
#include "engine/core/Scene.h"

namespace LevelScenes {

// Registering a namespace again replaces its builder.
void Add(const std::string& nameSpace, engine::SceneBuilder builder);
void Remove(const std::string& nameSpace);
bool Has(const std::string& nameSpace);

// The scene name of a level: "Level" + its id.
std::string SceneName(const LevelSO& level);

// Adds "Level" + id to the build list for every record whose namespace has a scene, in the records'
// order; returns the names added. The levels without a scene are logged in one line.
std::vector<std::string> AddToBuildList(const std::vector<std::shared_ptr<LevelSO>>& levels);

struct Registrar {
    Registrar(const std::string& nameSpace, engine::SceneBuilder builder) {
        Add(nameSpace, std::move(builder));
    }
};

}  // namespace LevelScenes
