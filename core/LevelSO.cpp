/*
 * Maps a level record to and from JSON and loads a whole folder of records. LoadAll lists the
 * .json files, sorts them by name, then takes each through reading, parsing and an id check. A
 * record that fails one of these is logged and skipped, and the loop goes on with the next file.
 */
#include "core/LevelSO.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace fs = std::filesystem;

void FromJson(const engine::Json::Value& j, LevelSO& level) {
    engine::Json::Get(j, "id", level.id);
    engine::Json::Get(j, "levelName", level.levelName);
    // The key is a reserved word in C++, so the member can't be spelled the same way.
    engine::Json::Get(j, "namespace", level.nameSpace);
    engine::Json::Get(j, "capture", level.capture);
    engine::Json::Get(j, "hintCapture", level.hintCapture);
}

// The keys must match those in FromJson, or a written field would not be found again on reading.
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
    // Listing errors land in ec instead of being thrown. They end the loop, and the files found up
    // to then are still loaded.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != ".json") continue;
        if (it->is_regular_file())
            files.push_back(it->path());
        else
            engine::Debug::LogWarning("Level record " + it->path().filename().string() +
                                      " is not a file; left out");
    }
    if (ec)
        engine::Debug::LogWarning("Can't list the level records in " + dir.string() + ": " + ec.message());
    // Directory order is unspecified, so sorting fixes both the order of the result and which of
    // two records with one id is kept. Names compare as text: "10.json" comes before "2.json".
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });

    std::set<int> ids;
    for (const fs::path& file : files) {
        const std::string name = file.filename().string();
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // A failed open leaves the stream in its fail state. An empty file opens well and goes on
        // to the parser as empty text.
        if (!in) {
            engine::Debug::LogWarning("Level record " + name + " can't be read; left out");
            continue;
        }
        std::string error;
        std::optional<engine::Json::Value> j = engine::Json::Parse(text.str(), &error);
        if (!j || !j->is_object()) {
            engine::Json::WarnUnreadable("level record " + name, j ? "not an object" : error);
            continue;
        }
        auto level = std::make_shared<LevelSO>();
        FromJson(*j, *level);
        // The id names the level's scene and keys its saved play count: without a sound one of its own the
        // record would play another level's scene or count into its plays.
        const engine::Json::Value* id = j->contains("id") ? &(*j)["id"] : nullptr;
        // The checks run in order and the first to fail sets the problem. The insert comes last,
        // so a record turned down earlier takes no id: if a.json and b.json both hold 3, a.json is
        // kept and b.json is reported.
        int value = 0;
        std::string problem;
        if (!id)
            problem = "has no id";
        else if (!engine::Json::Convert(*id, value))
            problem =
                "has an id that is not a whole number in range: " + engine::Json::Dump(*id).substr(0, 40);
        else if (value <= 0)
            problem = "has the id " + std::to_string(value) + ", not a positive number";
        else if (!ids.insert(value).second)
            problem = "has the id " + std::to_string(value) + " of an earlier record";
        if (!problem.empty()) {
            engine::Debug::LogWarning("Level record " + name + " " + problem + "; left out");
            continue;
        }
        levels.push_back(std::move(level));
    }
    return levels;
}
