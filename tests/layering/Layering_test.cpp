// Keeps the one direction of dependency: app → mini-games → content → kit → core and ui → services →
// engine. A file may include its own folder and the folders below it; tests and *Fixture.h files are exempt,
// since they build whole scenes from above.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The folders each layer may include besides its own. The user interface builds on the core, never the
// other way round. A mini-game reaches the services only through the core.
const std::map<std::string, std::set<std::string>> kBelow = {
    {"engine", {}},
    {"services", {"engine"}},
    {"core", {"services", "engine"}},
    {"ui", {"core", "services", "engine"}},
    {"kit", {"core", "ui", "services", "engine"}},
    {"content", {"kit", "core", "ui", "services", "engine"}},
    {"minigames", {"content", "kit", "core", "ui", "engine"}},
};

// Every folder of ours an include can name; any other quoted path is a file beside the includer.
const std::set<std::string> kOurFolders = {"engine",  "services",  "core", "ui",    "kit",
                                           "content", "minigames", "app",  "tests", "bench"};

// The pieces one mini-game lends to the others.
const std::set<std::string> kBorrowed = {
    "minigames/cooking-and-puzzles/NoodleCooking/Plug.h",
    "minigames/care/MakeupCleaning/Pimple.h",
    "minigames/care/MakeupCleaning/PimpleTool.h",
    "minigames/cooking-and-puzzles/PizzaMaking/CheckableFailedStep.h",
    "minigames/cooking-and-puzzles/PizzaMaking/ILevelStepCheckable.h",
    "minigames/cooking-and-puzzles/PeachJamMaking/IPourable.h",
};

std::vector<std::string> Parts(const std::string& path) {
    std::vector<std::string> parts;
    for (const auto& part : fs::path(path)) parts.push_back(part.string());
    return parts;
}

// Why `file` (a path from the source root) may not include `target`, or empty when it may.
std::string Offence(const std::string& file, const std::string& target) {
    if (target.find("..") != std::string::npos) return "climbs out of its folder";
    const std::vector<std::string> from = Parts(file);
    const std::vector<std::string> to = Parts(target);
    if (to.size() < 2 || !kOurFolders.contains(to[0])) return {};
    const std::string& layer = from[0];
    if (to[0] == layer) {
        if (layer != "minigames") return {};
        // minigames/<group>/<Namespace>/...: its own room, or a lent piece.
        const bool sameRoom = from.size() > 3 && to.size() > 3 && from[1] == to[1] && from[2] == to[2];
        if (sameRoom || kBorrowed.contains(target)) return {};
        return "names another mini-game";
    }
    if (kBelow.at(layer).contains(to[0])) return {};
    return layer + " may not include " + to[0] + "/";
}

bool Exempt(const fs::path& file) {
    const std::string name = file.filename().string();
    return name.ends_with("_test.cpp") || name.ends_with("Fixture.h");
}

TEST(Layering, TheRulesFollowTheLayers) {
    struct Case {
        const char* file;
        const char* target;
        bool allowed;
    } cases[] = {
        {"engine/core/Engine.cpp", "engine/ui/Canvas.h", true},
        {"engine/ui/Canvas.cpp", "services/AdsManager.h", false},
        {"services/AdsManager.h", "engine/core/Core.h", true},
        {"services/AdsManager.h", "core/Singleton.h", false},
        {"core/GameController.cpp", "services/AnalyticsManager.h", true},
        {"core/GameController.cpp", "ui/GameplayPanel.h", false},
        {"ui/PopupLinks.cpp", "core/GameController.h", true},
        {"ui/PopupLinks.cpp", "kit/Item.h", false},
        {"kit/Item.cpp", "ui/UIController.h", true},
        {"kit/Item.cpp", "content/LevelScene.h", false},
        {"content/LevelScene.cpp", "kit/Item.h", true},
        {"content/LevelScene.cpp", "minigames/care/DeskCleaning/DeskCleaningController.h", false},
        {"minigames/care/DeskCleaning/DeskCleaningScene.cpp", "content/LevelScene.h", true},
        {"minigames/care/DeskCleaning/DeskCleaningScene.cpp", "minigames/care/DeskCleaning/Desk.h", true},
        {"minigames/care/DeskCleaning/DeskCleaningScene.cpp", "minigames/care/MakeupCleaning/Pimple.h", true},
        {"minigames/care/DeskCleaning/DeskCleaningScene.cpp", "minigames/care/MakeupCleaning/MakeupTool.h",
         false},
        {"minigames/cooking-and-puzzles/JuiceSort/Cup.h", "minigames/cooking-and-puzzles/NoodleCooking/Cup.h",
         false},
        {"minigames/care/DeskCleaning/DeskCleaningController.cpp", "services/AdsManager.h", false},
        {"minigames/care/DeskCleaning/DeskCleaningScene.cpp", "app/AppOptions.h", false},
        {"core/DataManager.cpp", "tests/support/EngineFixture.h", false},
        {"core/DataManager.cpp", "DataManagerParts.h", true},
        {"core/DataManager.cpp", "../ui/UIController.h", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Offence(c.file, c.target).empty(), c.allowed) << c.file << " includes " << c.target;
}

TEST(Layering, NoFileIncludesAFolderAboveItsLayer) {
    const fs::path root = GAME_SOURCE_DIR;
    const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> offences;
    int scanned = 0;
    for (const auto& [layer, below] : kBelow) {
        for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
            const fs::path& path = entry.path();
            const std::string ext = path.extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp") || Exempt(path)) continue;
            ++scanned;
            const std::string file = fs::relative(path, root).generic_string();
            std::ifstream in(path);
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                std::smatch m;
                if (!std::regex_search(line, m, include)) continue;
                std::string why = Offence(file, m[1].str());
                if (!why.empty())
                    offences.push_back(file + ":" + std::to_string(number) + " includes \"" + m[1].str() +
                                       "\": " + why);
            }
        }
    }
    // A wrong root would pass with nothing read.
    EXPECT_GT(scanned, 100);
    std::string report;
    for (const std::string& o : offences) report += "\n  " + o;
    EXPECT_TRUE(offences.empty()) << offences.size() << " includes against the layering:" << report;
}

}  // namespace
