#include "core/LevelSO.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace fs = std::filesystem;

void FromJson(const engine::Json::Value& j, LevelSO& level) {
    engine::Json::Get(j, "id", level.id);
    engine::Json::Get(j, "levelName", level.levelName);
    engine::Json::Get(j, "namespace", level.nameSpace);
    engine::Json::Get(j, "capture", level.capture);
    engine::Json::Get(j, "hintCapture", level.hintCapture);
}

void ToJson(engine::Json::Value& j, const LevelSO& level) {
    engine::Json::Put(j, "id", level.id);
    engine::Json::Put(j, "levelName", level.levelName);
    engine::Json::Put(j, "namespace", level.nameSpace);
    engine::Json::Put(j, "capture", level.capture);
    engine::Json::Put(j, "hintCapture", level.hintCapture);
}

std::vector<std::shared_ptr<LevelSO>> LevelSO::LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<LevelSO>> levels;
    fs::path dir = fs::path(engine::Application::contentPath) / folder;
    std::error_code ec;
    std::vector<fs::path> files;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    if (ec)
        engine::Debug::LogWarning("Can't list the level records in " + dir.string() + ": " + ec.message());
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });

    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        auto level = std::make_shared<LevelSO>();
        if (!in || !engine::Json::Read(text.str(), *level, file.filename().string())) continue;
        levels.push_back(std::move(level));
    }
    return levels;
}
