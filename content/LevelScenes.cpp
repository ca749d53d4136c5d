/*
 * Keeps one scene builder per namespace and turns level records into build list entries. Several
 * levels may share a builder, as scenes are named by level id.
 */
#include "content/LevelScenes.h"

#include <map>

#include "engine/core/Log.h"

namespace LevelScenes {

namespace {
// Created on first use, so file-scope registrars can call Add during static initialisation in
// whatever order their files run.
std::map<std::string, engine::SceneBuilder>& Builders() {
    static std::map<std::string, engine::SceneBuilder> builders;
    return builders;
}
}  // namespace

void Add(const std::string& nameSpace, engine::SceneBuilder builder) {
    Builders()[nameSpace] = std::move(builder);
}

void Remove(const std::string& nameSpace) {
    Builders().erase(nameSpace);
}

bool Has(const std::string& nameSpace) {
    return Builders().count(nameSpace) > 0;
}

std::string SceneName(const LevelSO& level) {
    return "Level" + std::to_string(level.id);
}

std::vector<std::string> AddToBuildList(const std::vector<std::shared_ptr<LevelSO>>& levels) {
    std::vector<std::string> added;
    std::string missing;
    for (const auto& level : levels) {
        auto it = Builders().find(level->nameSpace);
        if (it == Builders().end()) {
            // Ids are joined with commas, as in "908, 909", and the loop goes on to the next
            // record.
            missing += (missing.empty() ? "" : ", ") + std::to_string(level->id);
            continue;
        }
        std::string name = SceneName(*level);
        engine::SceneManager::AddToBuildList(name, it->second);
        added.push_back(std::move(name));
    }
    if (!missing.empty()) engine::Debug::Log("No scene yet for the levels " + missing);
    return added;
}

}  // namespace LevelScenes
