#pragma once
// One level's configuration, read from the level records in content/. The pictures stay sprite names
// until the renderer can look them up.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/Json.h"

struct LevelSO {
    int id = 0;  // its scene is "Level" + id
    std::string levelName;
    // The mini-game whose scene plays this level (the scene registers itself under it).
    std::string nameSpace;
    std::string capture;
    std::string hintCapture;

    // Every record of the content folder `folder`, in file-name order. Unreadable files and records
    // without a positive id of their own are left out with a warning naming the file.
    static std::vector<std::shared_ptr<LevelSO>> LoadAll(std::string_view folder);
};

void FromJson(const engine::Json::Value& j, LevelSO& level);
void ToJson(engine::Json::Value& j, const LevelSO& level);
