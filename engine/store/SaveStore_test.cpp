#include "engine/store/SaveStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "tests/support/EngineFixture.h"

namespace sample {
struct Settings {
    float music = 1.0f;
    bool haptic = true;
    std::map<int, int> counts;
};
void FromJson(const engine::Json::Value& j, Settings& s) {
    engine::Json::Get(j, "music", s.music);
    engine::Json::Get(j, "haptic", s.haptic);
    engine::Json::Get(j, "counts", s.counts);
}
void ToJson(engine::Json::Value& j, const Settings& s) {
    engine::Json::Put(j, "music", s.music);
    engine::Json::Put(j, "haptic", s.haptic);
    engine::Json::Put(j, "counts", s.counts);
}
}  // namespace sample

namespace {

using namespace engine;
namespace fs = std::filesystem;
using testing_support::EngineFixture;
using namespace std::chrono;

// "k" + to_string(i), spelled so that GCC 12 doesn't raise a false -Wrestrict.
std::string Key(int i) {
    std::string k = "k";
    k += std::to_string(i);
    return k;
}

class SaveStoreTest : public EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        char tmpl[] = "/tmp/savestore-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        file = (fs::path(dir) / "save.db").string();
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
        EngineFixture::TearDown();
    }
    // Runs SQL on the file behind the store's back, as a damaged or edited file would look.
    void Raw(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        char* err = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
        sqlite3_free(err);
        sqlite3_close(db);
    }
    std::vector<std::string> AsideFiles() {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().find(".unreadable-") != std::string::npos &&
                e.path().extension() != ".db-wal")
                out.push_back(e.path().string());
        return out;
    }
    std::string dir, file;
};

TEST_F(SaveStoreTest, EveryTypeRoundTripsThroughTheFile) {
    const std::string tricky = std::string("it's \"'); DROP TABLE kv; --\" \xc3\xa9\0tail", 32);
    const auto when = SaveStore::TimePoint(microseconds(1'766'745'000'123'456LL));
    {
        SaveStore s(file);
        ASSERT_TRUE(s.onDisk());
        EXPECT_TRUE(s.SetBool("b_true", true));
        EXPECT_TRUE(s.SetBool("b_false", false));
        EXPECT_TRUE(s.SetInt("i_min", INT32_MIN));
        EXPECT_TRUE(s.SetInt("i_max", INT32_MAX));
        EXPECT_TRUE(s.SetLong("l_max", INT64_MAX));
        EXPECT_TRUE(s.SetLong("l_min", INT64_MIN));
        EXPECT_TRUE(s.SetDouble("d", 0.1));
        EXPECT_TRUE(s.SetDouble("d_inf", -HUGE_VAL));
        EXPECT_TRUE(s.SetString("s", tricky));
        EXPECT_TRUE(s.SetString("s_empty", std::string_view()));
        EXPECT_TRUE(s.SetString(std::string_view(), "empty key"));
        EXPECT_TRUE(s.SetDateTime("t", when));
        EXPECT_TRUE(s.SetString("overwritten", "first"));
        EXPECT_TRUE(s.SetInt("overwritten", 5));
        EXPECT_TRUE(s.SetString(tricky, "the key is outside input too"));
    }
    SaveStore s(file);
    EXPECT_TRUE(s.GetBool("b_true"));
    EXPECT_FALSE(s.GetBool("b_false", true));
    EXPECT_EQ(s.GetInt("i_min"), INT32_MIN);
    EXPECT_EQ(s.GetInt("i_max"), INT32_MAX);
    EXPECT_EQ(s.GetLong("l_max"), INT64_MAX);
    EXPECT_EQ(s.GetLong("l_min"), INT64_MIN);
    EXPECT_EQ(s.GetDouble("d"), 0.1);
    EXPECT_EQ(s.GetDouble("d_inf"), -HUGE_VAL);
    EXPECT_EQ(s.GetString("s"), tricky);
    EXPECT_EQ(s.GetString("s_empty", "default"), "");
    EXPECT_EQ(s.GetString(""), "empty key");
    EXPECT_EQ(s.GetDateTime("t"), when);
    EXPECT_EQ(s.GetInt("overwritten"), 5);
    EXPECT_EQ(s.GetString(tricky), "the key is outside input too");
    EXPECT_EQ(s.TypeOf("overwritten"), SaveType::Int32);
    ExpectNoLog("Save store");
}

TEST_F(SaveStoreTest, AbsentKeysGiveTheCallersDefault) {
    SaveStore s(file);
    EXPECT_FALSE(s.HasKey("days_played"));
    EXPECT_EQ(s.GetInt("days_played", 1), 1);
    EXPECT_TRUE(s.GetBool("missing", true));
    EXPECT_EQ(s.GetLong("missing", -9), -9);
    EXPECT_EQ(s.GetDouble("missing", 2.5), 2.5);
    EXPECT_EQ(s.GetString("missing", "none"), "none");
    EXPECT_FALSE(s.GetDateTime("lastTimePlay").has_value());
    EXPECT_FALSE(s.GetJson("player_data").has_value());

    s.SetInt("days_played", 4);
    EXPECT_TRUE(s.HasKey("days_played"));
    EXPECT_TRUE(s.DeleteKey("days_played"));
    EXPECT_EQ(s.GetInt("days_played", 1), 1);
    s.SetInt("a", 1);
    s.SetBool("b", true);
    EXPECT_TRUE(s.DeleteAll());
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_FALSE(s.HasKey("b"));
    ExpectNoLog("Save store");
}

TEST_F(SaveStoreTest, ReadingAnotherTypeGivesTheDefaultWithAWarning) {
    SaveStore s(file);
    s.SetInt("RateManager_IsRated", 1);      // int 0/1
    s.SetBool("PanelRating_IsRated", true);  // bool
    s.SetLong("RemoteVariable_level_time", 30);
    s.SetString("n", "12");
    s.SetDouble("x", 1.0);
    s.SetString("player_data", "{}");

    EXPECT_FALSE(s.GetBool("RateManager_IsRated", false));
    EXPECT_EQ(s.GetInt("PanelRating_IsRated", 7), 7);
    EXPECT_EQ(s.GetInt("RemoteVariable_level_time", -1), -1);
    EXPECT_EQ(s.GetLong("n", -1), -1);
    EXPECT_EQ(s.GetInt("x", -1), -1);
    EXPECT_EQ(s.GetDouble("RemoteVariable_level_time", -1), -1);
    EXPECT_FALSE(s.GetJson("player_data").has_value());
    EXPECT_FALSE(s.GetDateTime("n").has_value());
    ExpectLog("Save store: 'RateManager_IsRated' holds a int32, not a bool; using the default");
    EXPECT_EQ(log().Count("Save store:"), 8);

    // The right type still reads.
    EXPECT_EQ(s.GetInt("RateManager_IsRated"), 1);
    EXPECT_TRUE(s.GetBool("PanelRating_IsRated"));
}

TEST_F(SaveStoreTest, UnparsableValuesGiveTheDefault) {
    { SaveStore s(file); }
    Raw("INSERT INTO kv VALUES('lastTimePlay', 6, 'yesterday');"
        "INSERT INTO kv VALUES('no_offset', 6, '2026-12-26T10:00:00');"
        "INSERT INTO kv VALUES('flag', 1, 5);"
        "INSERT INTO kv VALUES('count', 2, 'abc');"
        "INSERT INTO kv VALUES('big', 2, 4294967296);"
        "INSERT INTO kv VALUES('ratio', 4, 'half');"
        "INSERT INTO kv VALUES('name', 5, NULL);");
    SaveStore s(file);
    EXPECT_FALSE(s.GetDateTime("lastTimePlay").has_value());
    EXPECT_FALSE(s.GetDateTime("no_offset").has_value());
    EXPECT_TRUE(s.GetBool("flag", true));
    EXPECT_EQ(s.GetInt("count", 3), 3);
    EXPECT_EQ(s.GetInt("big", 3), 3);
    EXPECT_EQ(s.GetDouble("ratio", 0.5), 0.5);
    EXPECT_EQ(s.GetString("name", "d"), "d");
    ExpectLog("'lastTimePlay' holds an unreadable date-time \"yesterday\"");
    EXPECT_EQ(log().Count("using the default"), 7);
}

TEST_F(SaveStoreTest, DateTimesAreLocalTimeWithTheOffset) {
    const char* oldTz = std::getenv("TZ");
    std::string saved = oldTz ? oldTz : "";
    setenv("TZ", "IST-5:30", 1);
    tzset();
    // 2026-12-26 04:00:00.25 UTC
    auto t = SaveStore::TimePoint(sys_days{2026y / 12 / 26} + hours(4) + milliseconds(250));
    EXPECT_EQ(SaveStore::FormatDateTime(t), "2026-12-26T09:30:00.250000+05:30");
    setenv("TZ", "XYZ+3", 1);
    tzset();
    EXPECT_EQ(SaveStore::FormatDateTime(t), "2026-12-26T01:00:00.250000-03:00");
    if (oldTz) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();

    struct Case {
        const char* text;
        bool ok;
    };
    const Case cases[] = {
        {"2026-12-26T09:30:00.250000+05:30", true},
        {"2026-12-26T04:00:00.25Z", true},
        {"2026-12-26T01:00:00.250-03:00", true},
        {"2026-12-26T04:00:00", false},
        {"2026-13-01T00:00:00Z", false},
        {"2026-02-30T00:00:00Z", false},
        {"2026-12-26 04:00:00Z", false},
        {"2026-12-26T04:00:00.Z", false},
        {"2026-12-26T04:00:00Zjunk", false},
        {"", false},
    };
    for (const Case& c : cases) {
        auto parsed = SaveStore::ParseDateTime(c.text);
        EXPECT_EQ(parsed.has_value(), c.ok) << c.text;
        if (c.ok && parsed) {
            EXPECT_EQ(*parsed, t) << c.text;
        }
    }
}

TEST_F(SaveStoreTest, RecordsAreJsonOfTheirOwnType) {
    SaveStore s(file);
    sample::Settings in;
    in.music = 0.5f;
    in.haptic = false;
    in.counts = {{2, 9}};
    EXPECT_TRUE(s.SetRecord("setting_data", in));
    EXPECT_EQ(s.TypeOf("setting_data"), SaveType::Json);

    sample::Settings out;
    EXPECT_TRUE(s.GetRecord("setting_data", out));
    EXPECT_EQ(out.music, 0.5f);
    EXPECT_FALSE(out.haptic);
    EXPECT_EQ(out.counts, in.counts);

    sample::Settings fresh;
    EXPECT_FALSE(s.GetRecord("player_data", fresh));
    EXPECT_TRUE(fresh.haptic);

    s.SetJson("broken", "{\"music\": ");
    sample::Settings kept;
    EXPECT_FALSE(s.GetRecord("broken", kept));
    EXPECT_EQ(kept.music, 1.0f);
    ExpectLog("Could not read broken from JSON");
}

TEST_F(SaveStoreTest, AnUnreadableFileIsMovedAsideAndAFreshStoreStarted) {
    struct Case {
        const char* name;
        std::function<void(SaveStoreTest&)> damage;
    };
    const Case cases[] = {
        {"not a database", [](SaveStoreTest& t) { std::ofstream(t.file) << "player_data={sticker:3}\n"; }},
        {"someone else's database", [](SaveStoreTest& t) { t.Raw("CREATE TABLE kv(a, b);"); }},
        {"a truncated store",
         [](SaveStoreTest& t) {
             {
                 SaveStore s(t.file);
                 for (int i = 0; i < 200; ++i) s.SetString(Key(i), std::string(500, 'x'));
             }
             fs::resize_file(t.file, fs::file_size(t.file) / 2 + 100);
         }},
        {"a folder in its place", [](SaveStoreTest& t) { fs::create_directories(t.file + "/x"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
        log().Clear();
        c.damage(*this);
        {
            SaveStore s(file);
            EXPECT_TRUE(s.onDisk());
            ExpectLog("could not be read");
            ExpectLog("started a fresh store");
            EXPECT_EQ(s.GetInt("k0", -1), -1);
            EXPECT_TRUE(s.SetInt("days_played", 2));
        }
        EXPECT_EQ(AsideFiles().size(), 1u);
        SaveStore again(file);
        EXPECT_EQ(again.GetInt("days_played"), 2);
    }
}

TEST_F(SaveStoreTest, AStoreThatCannotBeCreatedLivesInMemoryForTheRun) {
    std::ofstream(dir + "/blocker") << "a file where a folder should be";
    SaveStore s(dir + "/blocker/data/save.db");
    EXPECT_FALSE(s.onDisk());
    ExpectLog("progress is not saved");
    EXPECT_TRUE(s.SetInt("days_played", 3));
    EXPECT_EQ(s.GetInt("days_played"), 3);
}

TEST_F(SaveStoreTest, TheMainStoreLivesInTheDataFolder) {
    Application::persistentDataPath = dir + "/data";
    SaveStore::Main().SetBool("PanelRating_IsRated", true);
    EXPECT_EQ(SaveStore::Main().path(), dir + "/data/save.db");
    EXPECT_TRUE(fs::exists(dir + "/data/save.db"));
    Application::persistentDataPath = ".";
}

// A child writes a stream of keys, reporting each committed one; it is killed mid-stream. Every reported
// write must be there and the store must read cleanly.
TEST_F(SaveStoreTest, AKilledWriterLosesNoCommittedWrite) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        SaveStore s(file);
        const std::string record(2048, 'r');
        for (int i = 0;; ++i) {
            if (!s.SetString(Key(i), record + std::to_string(i))) _exit(2);
            if (write(fds[1], &i, sizeof i) != sizeof i) _exit(3);
        }
    }
    close(fds[1]);
    int last = -1, n = 0;
    while (n < 300 && read(fds[0], &last, sizeof last) == sizeof last) ++n;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own: " << status;
    ASSERT_EQ(last, 299);

    SaveStore s(file);
    ExpectNoLog("could not be read");
    const std::string record(2048, 'r');
    for (int i = 0; i <= last; ++i) ASSERT_EQ(s.GetString(Key(i)), record + std::to_string(i)) << i;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok");
    sqlite3_finalize(st);
    sqlite3_close(db);
}

}  // namespace
