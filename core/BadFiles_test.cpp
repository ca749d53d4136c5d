// Every file the game reads, fed every kind of bad file: nothing crashes, nothing bad is taken, and what is
// not even a readable document is said in the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "core/CoreFixture.h"
#include "core/DataManager.h"
#include "core/LevelSO.h"
#include "engine/platform/Consent.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/platform/Settings.h"
#include "engine/store/SaveStore.h"
#include "services/NotificationConfig.h"
#include "services/RemoteVariableInfo.h"

using namespace engine;
using namespace engine::platform;
namespace fs = std::filesystem;

namespace {

// One bad input. `name` is a key as well as a label: the test compares it with Reader::fine.
struct BadFile {
    const char* name;
    std::string bytes;
    bool folder = false;  // a folder stands where the file should be
    bool json = false;    // a readable document, only of the wrong shape or with wrong values
};

// Deep(3) gives [[[]]]. The brackets balance, so only the depth is unusual; a parser that calls
// itself once per level could run out of stack on it.
std::string Deep(int levels) {
    return std::string(levels, '[') + std::string(levels, ']');
}

const std::vector<BadFile>& Samples() {
    // Static, so the long samples are built once and shared by the readers. The NUL sample passes
    // its length because a string made from a bare char pointer would end at the first zero byte;
    // the 22 takes in the literal's closing NUL too.
    static const std::vector<BadFile> files = {
        {"deep", Deep(80000)},
        {"deep inside an object", R"({"ads": {"showSeconds": 9, "x": )" + Deep(80000) + "}}"},
        {"truncated", R"({"remoteVariableInfos": [{"Name": "level_show_rate", "TypeVariable": "Lo)"},
        {"wrong types",
         R"({"id": "seven", "sticker": "many", "unlockedLevels": [1], "levelPlayCounts": {"x": "y"},
             "status": 5, "notiContents": {"a": 1}, "remoteVariableInfos": "none", "consent": "no"})",
         false, true},
        {"overflowing numbers",
         R"({"id": 99999999999999999999999, "sticker": 2147483648, "levelPlayCounts": {"1": 1e300},
             "unlockedLevels": {"1": {"star": 9223372036854775807}}, "status": 1e308,
             "remoteVariableInfos": [{"Name": "n", "TypeVariable": "LongValue", "DefaultValueLong": 1e300}],
             "notiContents": [{"Tittle": 1e999}]})",
         false, true},
        {"overflowing ids", R"([{"id": 2147483647}, {"id": 1e300}, {"id": -9223372036854775809}])", false,
         true},
        {"bad UTF-8", "{\"id\": 1, \"levelName\": \"\xff\xfe\xc0\"}"},
        {"NUL bytes", std::string("{\"id\": 1,\0\"x\": \"a\0b\"}", 22)},
        {"empty", ""},
        {"a folder", "", true},
    };
    return files;
}

// Keeps the content and the saved data in two subfolders of the test's own folder, so the loop can
// wipe both between runs and the base class still removes everything at the end.
class BadFiles : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        // Read before anything changes it: PlatformContentWith copies the sound settings.json from
        // here, and the loop and TearDown go back to it.
        _savedPlatformContent = Settings::contentDir;
        content = fs::path(dataDir) / "content";
        data = fs::path(dataDir) / "data";
        // CoreFixture has already kept the original path and restores it, so this class need not.
        // The reload makes the settings follow the new folder.
        Application::persistentDataPath = data.string();
        Settings::Reload();
    }
    void TearDown() override {
        // The content folder is a class-wide setting, so it is put back before the base class
        // deletes the folder a run may have pointed it to.
        Settings::contentDir = _savedPlatformContent;
        Settings::Reload();
        CoreFixture::TearDown();
    }
    // Puts the bad file at `path`, in a fresh folder.
    static void Place(const BadFile& f, const fs::path& path) {
        // The parents may be gone, since the loop removes both folders before a run.
        fs::create_directories(path.parent_path());
        // The folder gets a child, so a reader can't clear it away with a plain remove, which
        // works only on an empty folder.
        if (f.folder)
            fs::create_directories(path / "inside");
        else
            std::ofstream(path, std::ios::binary) << f.bytes;
    }
    // A copy of the platform content, its remote values file replaced.
    void PlatformContentWith(const BadFile& f) {
        // settings.json is copied unchanged, so the remote values file is the only bad one here.
        // The reload comes last, once both files are in place.
        fs::create_directories(content / "platform");
        fs::copy_file(fs::path(_savedPlatformContent) / "settings.json",
                      content / "platform" / "settings.json", fs::copy_options::overwrite_existing);
        Place(f, content / "platform" / "remote_values.json");
        Settings::contentDir = (content / "platform").string();
        Settings::Reload();
    }

    fs::path content, data;
    std::string _savedPlatformContent;
};

// One consumer of a file, with the rule for judging it. `read` places the sample itself, because
// the path and the calls that load it differ from reader to reader.
struct Reader {
    const char* name;
    // Feeds the file to the reader; true when the reader kept its defaults, nothing when the file can't
    // reach this reader.
    std::function<std::optional<bool>(const BadFile&)> read;
    bool saysEveryBadFile = false;  // also the readable documents of a wrong shape
    const char* fine = "";          // the one file that is sound to this reader
};

// Crosses the 10 samples with the 9 readers. Of the 90 pairs only the folder given to the player
// record is left out, which makes 89 runs.
TEST_F(BadFiles, EveryReaderKeepsItsDefaultsAndNothingCrashes) {
    const Reader readers[] = {
        {"the saved player record",
         [this](const BadFile& f) {
             if (f.folder) return std::optional<bool>();  // a record is text in the store, never a folder
             // Stored before the manager is created, since it reads the record as it wakes.
             SaveStore::Main().SetJson(DataManager::kPlayerDataKey, f.bytes);
             DataManager* dm = CreateDataManager();
             // The overflowing sample holds a sticker count one above the largest int and a star
             // count far beyond it, so a value that was wrapped or cut would show up in these
             // sums.
             bool kept = dm->CurrentSticker() == 0 && dm->TotalStar() == 0 &&
                         dm->PlayerData().levelPlayCounts.empty();
             // The old manager must be gone before the next sample, or the new one would count as
             // a duplicate and never read its record.
             GameObject::Destroy(dm->gameObject());
             Step();
             return std::optional<bool>(kept);
         }},
        {"the save file",
         [this](const BadFile& f) {
             const fs::path file = data / "save.db";
             Place(f, file);
             SaveStore s(file.string());
             // The fallback of -1 shows that no value came out of the file. The store must then
             // either be on disk or name its fault, and in both cases still take a write and give
             // it back.
             bool kept = s.GetInt("days_played", -1) == -1 && (s.onDisk() || !s.fault().empty());
             return kept && s.SetInt("days_played", 2) && s.GetInt("days_played") == 2;
         },
         true, "empty"},  // SQLite takes an empty file for an empty database
        {"platform.json",
         [this](const BadFile& f) {
             Place(f, data / "platform.json");
             Settings::Reload();
             // One sample sets showSeconds to 9 before it nests too deep, so 2.0 shows that the
             // readable beginning of a rejected document was not taken either.
             return Settings::Number("/ads/showSeconds") == 2.0 && Settings::Flag("/consent/required", true);
         }},
        {"consent.json",
         [this](const BadFile& f) {
             Place(f, data / "consent.json");
             // Consent that can't be read has to count as not given.
             return !Platform::Set(ConsentPlatform::CreateDesktop()).CanRequestAds();
         }},
        {"notifications.json",
         [this](const BadFile& f) {
             Place(f, data / "notifications.json");
             // The first notification gets id 1 only if no earlier ones were taken from the file.
             auto r =
                 Platform::Set(NotificationPlatform::CreateDesktop()).SendNotification({"A", "B", now}, "c");
             Step();
             return r.id == 1;
         }},
        {"the remote values file",
         [this](const BadFile& f) {
             PlatformContentWith(f);
             auto& rc = Platform::Set(RemoteConfigPlatform::CreateDesktop());
             bool done = false;
             // Activation is started from the fetch's callback because it needs the fetch to have
             // finished, so `done` means that both have reported back. The value must then have a
             // source other than Remote.
             rc.FetchAsync(std::chrono::seconds(0),
                           [&](const TaskResult&) { rc.ActivateAsync([&](auto&) { done = true; }); });
             return StepUntil([&] { return done; }, 120) &&
                    rc.GetValue("time_countdown_play_level").source != ValueSource::Remote;
         }},
        {"RemoteDefaults.json",
         [this](const BadFile& f) {
             Place(f, content / "RemoteDefaults.json");
             auto so = RemoteVariableInfoSO::Load((content / "RemoteDefaults.json").string());
             // The overflowing sample has one entry with a readable name, so a list of one is
             // accepted, but its 1e300 must have left the long default at 0.
             for (auto& info : so->RemoteVariableInfos())
                 if (info.DefaultValueLong != 0) return false;
             return so->RemoteVariableInfos().size() <= 1;
         },
         true},
        {"Notifications.json",
         [this](const BadFile& f) {
             Place(f, content / "Notifications.json");
             return NotificationConfig::Load((content / "Notifications.json").string())
                 .NotiContents()
                 .empty();
         },
         true},
        {"a level record",
         [this](const BadFile& f) {
             Place(f, content / "Levels" / "Level01.json");
             Application::contentPath = content.string();
             // Two samples contain the id 1 in text that is otherwise unreadable, so an empty list
             // shows that no record was pieced together from the readable part.
             return LevelSO::LoadAll("Levels").empty();
         },
         true},
    };
    int tried = 0;
    for (const BadFile& f : Samples())
        for (const Reader& r : readers) {
            SCOPED_TRACE(std::string(r.name) + " fed " + f.name);
            std::error_code ec;
            // Both folders and the settings start afresh for each pair, so what one reader wrote
            // can't decide the result of the next.
            fs::remove_all(content, ec);
            fs::remove_all(data, ec);
            fs::create_directories(data);
            Settings::contentDir = _savedPlatformContent;
            Settings::Reload();
            // Cleared after the reload, so that only messages from the reader itself count below.
            log().Clear();
            std::optional<bool> kept = r.read(f);
            // A pair that can't occur is neither judged nor counted.
            if (!kept) continue;
            EXPECT_TRUE(*kept) << "took something from the bad file";
            // Unreadable text must be reported by each reader, while a readable document of the
            // wrong shape must be reported only where saysEveryBadFile is set. "wrong types" may
            // pass platform.json in silence but not a level record. Wrapping `fine` in a string
            // compares the text, not the pointers.
            if ((!f.json || r.saysEveryBadFile) && std::string(r.fine) != f.name) {
                EXPECT_TRUE(log().Contains(LogType::Warning, "") || log().Contains(LogType::Error, ""))
                    << "said nothing";
            }
            ++tried;
        }
    std::printf("%d bad files through %zu readers: %d runs, none crashed\n",
                static_cast<int>(Samples().size()), std::size(readers), tried);
}

}  // namespace
