/*
 * Exercises SaveStore against real SQLite files, each test working in its own temporary folder.
 * Most tests follow one path: fill a store, close it by leaving a scope, damage or lock the file
 * from outside, then open it again and check values, log lines, fault() and which files are left.
 * Outside trouble comes from a second SQLite connection, direct byte edits, a wrapping file system
 * that fails on demand, and forked writers killed with SIGKILL. The order of closing matters
 * throughout: a file is damaged after the store that wrote it is gone, and locks or faults are
 * lifted before the final check of the file.
 */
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
#include <random>
#include <set>

#include "tests/support/EngineFixture.h"

namespace sample {
// The sample record for SetRecord and GetRecord. Its defaults differ from the values the tests
// write (1.0 against 0.5, true against false), so a record left as it was can be told from one
// that was read.
struct Settings {
    float music = 1.0f;
    bool haptic = true;
    std::map<int, int> counts;
};
// FromJson and ToJson are free functions in the record's own namespace, where argument-dependent
// lookup can find them for a sample::Settings. The member names in the two must match, or a
// written record would not read back.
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

// Gives each test a fresh folder and the path of a save.db in it that does not exist yet. The
// members are public because the damage callbacks and ExpectUntouched reach them through a plain
// SaveStoreTest reference.
class SaveStoreTest : public EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        // A writable array, not a pointer to a literal, because mkdtemp replaces the X's in place
        // with the name it created.
        char tmpl[] = "/tmp/savestore-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        file = (fs::path(dir) / "save.db").string();
    }
    void TearDown() override {
        // The error_code overload does not throw for a file system error, so a failed removal
        // can't stop the base class from tearing down.
        std::error_code ec;
        fs::remove_all(dir, ec);
        EngineFixture::TearDown();
    }
    // Runs SQL on the file behind the store's back, as a damaged or edited file would look.
    void Raw(const std::string& sql) {
        // Uses its own connection and closes it again, so no lock is left for the store that opens
        // next. sqlite3_open creates a missing file, which lets a test build a foreign database
        // from nothing.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        char* err = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
        sqlite3_free(err);
        sqlite3_close(db);
    }
    // Lists the stores that were moved aside, recognised by ".unreadable-" in the name. A
    // write-ahead log moved along with its database is skipped, so one moved store counts as one.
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
    // The length is given because the text holds a zero byte, where a C string would stop. The 32
    // bytes end with that zero, so the value has quotes, SQL, a two-byte UTF-8 letter and a
    // trailing NUL to keep.
    const std::string tricky = std::string("it's \"'); DROP TABLE kv; --\" \xc3\xa9\0tail", 32);
    // 2025-12-26 10:30:00 UTC plus 123456 microseconds: the odd fraction fails the comparison
    // below if anything finer than a millisecond is dropped.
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
        // A default string_view has a null data pointer. It must be stored as an empty text and
        // not as a missing value; the read below passes "default" to tell the two apart.
        EXPECT_TRUE(s.SetString("s_empty", std::string_view()));
        EXPECT_TRUE(s.SetString(std::string_view(), "empty key"));
        EXPECT_TRUE(s.SetDateTime("t", when));
        EXPECT_TRUE(s.SetString("overwritten", "first"));
        // Setting a key again replaces its type as well as its value: a string becomes an Int32,
        // which TypeOf confirms after the reopening.
        EXPECT_TRUE(s.SetInt("overwritten", 5));
        EXPECT_TRUE(s.SetString(tricky, "the key is outside input too"));
    }
    // The first store was closed at the end of its scope, so what is read from here on comes from
    // the file and not from anything the writer held in memory.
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
    // A deleted key behaves like one that was never set: the 4 is gone and the caller's 1 comes
    // back.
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

    // The stored type must match exactly, even where the value would convert: an Int32 1 is not a
    // bool, an Int64 30 is not an Int32, and a String "{}" is not Json.
    EXPECT_FALSE(s.GetBool("RateManager_IsRated", false));
    EXPECT_EQ(s.GetInt("PanelRating_IsRated", 7), 7);
    EXPECT_EQ(s.GetInt("RemoteVariable_level_time", -1), -1);
    EXPECT_EQ(s.GetLong("n", -1), -1);
    EXPECT_EQ(s.GetInt("x", -1), -1);
    EXPECT_EQ(s.GetDouble("RemoteVariable_level_time", -1), -1);
    EXPECT_FALSE(s.GetJson("player_data").has_value());
    EXPECT_FALSE(s.GetDateTime("n").has_value());
    ExpectLog("Save store: 'RateManager_IsRated' holds a int32, not a bool; using the default");
    // One warning for each of the eight mismatched reads above.
    EXPECT_EQ(log().Count("Save store:"), 8);

    // The right type still reads.
    EXPECT_EQ(s.GetInt("RateManager_IsRated"), 1);
    EXPECT_TRUE(s.GetBool("PanelRating_IsRated"));
}

TEST_F(SaveStoreTest, UnparsableValuesGiveTheDefault) {
    { SaveStore s(file); }
    // An empty store was opened and closed first so that the kv table exists. The values are key,
    // type and value, with the type as a SaveType number: 6 is DateTime, 1 Bool, 2 Int32, 4 Double
    // and 5 String. The row 'big' holds 2^32, an integer SQLite stores without trouble but one too
    // large for 32 bits; cutting it down would give 0.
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
    // Treating 5 as true would give the same answer as the default here, so it is the count of
    // seven warnings below that shows the value was refused.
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
    // Copied before the first setenv, which may overwrite or free the text that getenv returned.
    std::string saved = oldTz ? oldTz : "";
    // POSIX TZ strings count the other way round from ISO offsets: "IST-5:30" lies 5:30 ahead of
    // UTC, and "XYZ+3" further down lies three hours behind it.
    setenv("TZ", "IST-5:30", 1);
    tzset();
    // 2026-12-26 04:00:00.25 UTC
    auto t = SaveStore::TimePoint(sys_days{2026y / 12 / 26} + hours(4) + milliseconds(250));
    // 04:00 UTC plus 5:30 is 09:30, and the quarter second is written with six digits.
    EXPECT_EQ(SaveStore::FormatDateTime(t), "2026-12-26T09:30:00.250000+05:30");
    setenv("TZ", "XYZ+3", 1);
    tzset();
    EXPECT_EQ(SaveStore::FormatDateTime(t), "2026-12-26T01:00:00.250000-03:00");
    if (oldTz) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    // The zone belongs to the whole process, so it is put back and reloaded before other tests use
    // local time.
    tzset();

    struct Case {
        const char* text;
        bool ok;
    };
    // The first three texts name the same instant as t: 09:30 less 5:30, 04:00 in UTC, and 01:00
    // plus 3:00. Fractions of two, three or six digits all read as 250 ms. The rest are refused
    // for a missing offset, month 13, 30 February, a space in place of the T, a point without
    // digits, trailing text, and no text at all.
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
        // EXPECT doesn't stop the test, so parsed is checked again before it is dereferenced.
        if (c.ok && parsed) {
            EXPECT_EQ(*parsed, t) << c.text;
        }
    }
}

// Four-digit years go further than the clock: those beyond it are refused, not wrapped.
TEST_F(SaveStoreTest, DateTimesOutsideTheClocksRangeAreRefused) {
    struct Case {
        const char* text;
        bool reads;
    };
    // The limits are those of a system_clock that counts nanoseconds in 64 bits, as libstdc++'s
    // does: from about 00:12:43 on 1677-09-21 to about 23:47:16 on 2262-04-11, both UTC. Midnight
    // on the first of those days is therefore too early by minutes, while midnight on the last
    // still fits.
    const Case cases[] = {
        {"0000-01-01T00:00:00Z", false},
        {"1677-09-21T00:00:00Z", false},
        {"1678-01-01T00:00:00Z", true},
        {"1970-01-01T00:00:00Z", true},
        {"2262-04-11T00:00:00Z", true},
        {"2262-04-12T00:00:00Z", false},
        {"9999-12-31T23:59:59.999999+14:00", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SaveStore::ParseDateTime(c.text).has_value(), c.reads);
    }
    { SaveStore s(file); }
    Raw("INSERT INTO kv VALUES('firstTimePlay', 6, '0001-01-01T00:00:00Z')");
    SaveStore s(file);
    EXPECT_FALSE(s.GetDateTime("firstTimePlay").has_value());
    ExpectLog("'firstTimePlay' holds an unreadable date-time \"0001-01-01T00:00:00Z\"; using the default");
}

TEST_F(SaveStoreTest, RecordsAreJsonOfTheirOwnType) {
    SaveStore s(file);
    sample::Settings in;
    in.music = 0.5f;
    in.haptic = false;
    in.counts = {{2, 9}};
    // SetRecord turns the record into text and stores it through SetJson, so the key's type is
    // Json and GetString would not read it.
    EXPECT_TRUE(s.SetRecord("setting_data", in));
    EXPECT_EQ(s.TypeOf("setting_data"), SaveType::Json);

    sample::Settings out;
    EXPECT_TRUE(s.GetRecord("setting_data", out));
    EXPECT_EQ(out.music, 0.5f);
    EXPECT_FALSE(out.haptic);
    EXPECT_EQ(out.counts, in.counts);

    sample::Settings fresh;
    // With no such key GetRecord returns before any parsing, and fresh keeps its defaults.
    EXPECT_FALSE(s.GetRecord("player_data", fresh));
    EXPECT_TRUE(fresh.haptic);

    // SetJson keeps text as written, so the broken text is met when the record is read. GetRecord
    // hands the key to Json::Read, and the warning names it.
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
    // Three ways for a file to be no usable store: plain text, a valid database whose kv table has
    // other columns, and a store cut short.
    const Case cases[] = {
        {"not a database", [](SaveStoreTest& t) { std::ofstream(t.file) << "player_data={sticker:3}\n"; }},
        {"someone else's database", [](SaveStoreTest& t) { t.Raw("CREATE TABLE kv(a, b);"); }},
        {"a truncated store",
         [](SaveStoreTest& t) {
             {
                 SaveStore s(t.file);
                 for (int i = 0; i < 200; ++i) s.SetString(Key(i), std::string(500, 'x'));
             }
             // Cut after the writing store has closed. Half the size plus 100 bytes also ends
             // inside a page: 40 pages of 4096 bytes would leave 82020, which is 20 pages and a
             // piece.
             fs::resize_file(t.file, fs::file_size(t.file) / 2 + 100);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder, so it is emptied first; otherwise the count of moved files
        // below would include those of earlier cases.
        for (auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
        log().Clear();
        c.damage(*this);
        {
            SaveStore s(file);
            EXPECT_TRUE(s.onDisk());
            ExpectLog("could not be read");
            ExpectLog("started a fresh store");
            // Starting afresh counts as healthy: the new store is on disk and saves, so there is
            // no fault to show.
            EXPECT_EQ(s.fault(), "");
            EXPECT_TRUE(s.SetInt("days_played", 2));
        }
        EXPECT_EQ(AsideFiles().size(), 1u);
        SaveStore again(file);
        EXPECT_EQ(again.GetInt("days_played"), 2);
    }
}

TEST_F(SaveStoreTest, AStoreThatCannotBeCreatedLivesInMemoryForTheRun) {
    // The temporary stream closes at the end of the statement. A plain file where a folder is
    // needed makes creating the folder fail for any user, which removing permissions would not do
    // for root.
    std::ofstream(dir + "/blocker") << "a file where a folder should be";
    SaveStore s(dir + "/blocker/data/save.db");
    EXPECT_FALSE(s.onDisk());
    EXPECT_NE(s.fault().find("blocker/data/save.db can't be opened"), std::string::npos) << s.fault();
    ExpectLog("Progress can't be saved: " + s.fault());
    EXPECT_TRUE(s.SetInt("days_played", 3));
    EXPECT_EQ(s.GetInt("days_played"), 3);
}

TEST_F(SaveStoreTest, TheMainStoreLivesInTheDataFolder) {
    // Set before the first call to Main(), which opens its store on first use and takes the path
    // from here. The path is a static shared with other tests, so it is put back at the end.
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
        // Opened after the fork, because an SQLite connection must not be carried from one process
        // into another.
        SaveStore s(file);
        const std::string record(2048, 'r');
        for (int i = 0;; ++i) {
            // _exit ends the child without running the parent's exit handlers or the rest of the
            // test run. The parent treats either exit code as a failure, since it expects a death
            // by signal.
            if (!s.SetString(Key(i), record + std::to_string(i))) _exit(2);
            // Sent after the commit has returned true, so a number in the pipe stands for a write
            // that must survive the kill.
            if (write(fds[1], &i, sizeof i) != sizeof i) _exit(3);
        }
    }
    // The parent must drop its copy of the writing end: while one is open, a read from the pipe
    // waits instead of reporting the end after the child has died.
    close(fds[1]);
    int last = -1, n = 0;
    while (n < 300 && read(fds[0], &last, sizeof last) == sizeof last) ++n;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own: " << status;
    // Three hundred reports were read, numbered from 0, so the last one is 299. A lower number
    // means the pipe ended early and the loop below would prove less.
    ASSERT_EQ(last, 299);

    SaveStore s(file);
    ExpectNoLog("could not be read");
    const std::string record(2048, 'r');
    for (int i = 0; i <= last; ++i) ASSERT_EQ(s.GetString(Key(i)), record + std::to_string(i)) << i;
    // Asked over a separate connection, so the verdict is SQLite's own and doesn't rest on the
    // store's reads. An intact file gives a single row, "ok".
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok");
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// A file system that fails on demand, installed as SQLite's default for the test's life: reads of save.db
// fail with EIO from the Nth on, or save.db can't be opened at all (as a file owned by another user).
struct FaultyDisk {
    // SQLite calls these functions through plain pointers that carry no test object, so the
    // settings and counters are static and shared by all files opened this way.
    static inline sqlite3_vfs vfs{};
    static inline sqlite3_vfs* real = nullptr;
    static inline int failRead = 0;   // the first read of save.db that fails (1 = the first); 0 = none
    static inline bool once = false;  // only that read fails, not every one after it
    static inline int reads = 0;
    static inline bool refuseOpen = false;

    // The handle SQLite passes around. SQLite allocates szOsFile bytes and treats them as an
    // sqlite3_file, so base must stay the first member for the casts to hold. The real file
    // system's handle has its own allocation in inner, owned by this one.
    struct File {
        sqlite3_file base;
        sqlite3_file* inner;
        bool watched;
    };
    static inline sqlite3_io_methods methods{};

    static sqlite3_file* In(sqlite3_file* f) { return reinterpret_cast<File*>(f)->inner; }
    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* f, int flags, int* out) {
        auto* file = reinterpret_cast<File*>(f);
        // SQLite passes a null name for some temporary files. The test is on the end of the name,
        // so "save.db-wal" and "save.db-journal" are neither refused nor counted.
        bool main = name && std::string(name).ends_with("save.db");
        if (main && refuseOpen) return SQLITE_CANTOPEN;
        file->inner = static_cast<sqlite3_file*>(sqlite3_malloc(real->szOsFile));
        int rc = real->xOpen(real, name, file->inner, flags, out);
        if (rc != SQLITE_OK) {
            if (file->inner->pMethods) file->inner->pMethods->xClose(file->inner);
            sqlite3_free(file->inner);
            // A null method table tells SQLite there is nothing to close; inner has just been
            // freed, so a later xClose would use dead memory.
            file->base.pMethods = nullptr;
            return rc;
        }
        file->watched = main;
        // Starts from the real table and then replaces its entries with forwarders. Each forwarder
        // must pass In(f), because the real functions cast the handle to their own struct and
        // would misread a File.
        methods = *file->inner->pMethods;
        // Version 3 adds memory-mapped fetches, which are not forwarded here and would get round
        // xRead. Version 2 still has the shared-memory calls that write-ahead logging needs.
        methods.iVersion = std::min(methods.iVersion, 2);
        methods.xClose = [](sqlite3_file* f) {
            int rc = In(f)->pMethods->xClose(In(f));
            sqlite3_free(In(f));
            return rc;
        };
        methods.xRead = [](sqlite3_file* f, void* buf, int n, sqlite3_int64 at) {
            // Reads are counted while failRead is set, and on watched files. With failRead = 2 the
            // first read passes and the second fails, as does each later one; with once set, the
            // third passes again because reads is no longer equal to failRead.
            if (reinterpret_cast<File*>(f)->watched && failRead > 0 && ++reads >= failRead &&
                (!once || reads == failRead))
                return SQLITE_IOERR_READ;
            return In(f)->pMethods->xRead(In(f), buf, n, at);
        };
        methods.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 at) {
            return In(f)->pMethods->xWrite(In(f), b, n, at);
        };
        methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) {
            return In(f)->pMethods->xTruncate(In(f), n);
        };
        methods.xSync = [](sqlite3_file* f, int fl) { return In(f)->pMethods->xSync(In(f), fl); };
        methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) {
            return In(f)->pMethods->xFileSize(In(f), n);
        };
        methods.xLock = [](sqlite3_file* f, int l) { return In(f)->pMethods->xLock(In(f), l); };
        methods.xUnlock = [](sqlite3_file* f, int l) { return In(f)->pMethods->xUnlock(In(f), l); };
        methods.xCheckReservedLock = [](sqlite3_file* f, int* r) {
            return In(f)->pMethods->xCheckReservedLock(In(f), r);
        };
        methods.xFileControl = [](sqlite3_file* f, int op, void* a) {
            return In(f)->pMethods->xFileControl(In(f), op, a);
        };
        methods.xSectorSize = [](sqlite3_file* f) { return In(f)->pMethods->xSectorSize(In(f)); };
        methods.xDeviceCharacteristics = [](sqlite3_file* f) {
            return In(f)->pMethods->xDeviceCharacteristics(In(f));
        };
        // The shared-memory calls are forwarded because SQLite keeps the index of a write-ahead
        // log there; without them a store in that mode could not share its file between
        // connections.
        methods.xShmMap = [](sqlite3_file* f, int pg, int sz, int ext, void volatile** p) {
            return In(f)->pMethods->xShmMap(In(f), pg, sz, ext, p);
        };
        methods.xShmLock = [](sqlite3_file* f, int o, int n, int fl) {
            return In(f)->pMethods->xShmLock(In(f), o, n, fl);
        };
        methods.xShmBarrier = [](sqlite3_file* f) { In(f)->pMethods->xShmBarrier(In(f)); };
        methods.xShmUnmap = [](sqlite3_file* f, int d) { return In(f)->pMethods->xShmUnmap(In(f), d); };
        file->base.pMethods = &methods;
        return SQLITE_OK;
    }
    // Wraps the current default file system and takes its place. The 1 on registering makes this
    // one the default, so a store that names no file system goes through it. The size must be that
    // of File, since SQLite allocates the handles from it.
    static void Install() {
        real = sqlite3_vfs_find(nullptr);
        vfs = *real;
        vfs.iVersion = std::min(real->iVersion, 3);
        vfs.zName = "faulty";
        vfs.szOsFile = sizeof(File);
        vfs.xOpen = Open;
        sqlite3_vfs_register(&vfs, 1);
    }
    // Makes the real file system the default again and clears the counters and switches, so the
    // next case starts from no faults. Stores opened on the faulty disk should be closed by then.
    static void Remove() {
        sqlite3_vfs_unregister(&vfs);
        sqlite3_vfs_register(real, 1);
        failRead = reads = 0;
        refuseOpen = once = false;
    }
};

// The file holds days_played = 7 and nothing in the run may move or change it.
void ExpectUntouched(SaveStoreTest& t) {
    // Checked before the store is opened again, so that a file moved by this opening can't be
    // mistaken for one moved during the run. Callers lift their fault or lock first.
    EXPECT_TRUE(t.AsideFiles().empty());
    SaveStore again(t.file);
    EXPECT_TRUE(again.onDisk());
    EXPECT_EQ(again.GetInt("days_played"), 7);
}

TEST_F(SaveStoreTest, AStoreThatCantBeReadIsLeftAloneAndTheRunGoesOnInMemory) {
    struct Case {
        const char* name;
        std::function<void()> fault;
        const char* says;
    };
    // Failing from the first, second or third read on stops the opening at different steps; each
    // must end in a run on memory and not in a file judged corrupt.
    const Case cases[] = {
        {"the first read fails", [] { FaultyDisk::failRead = 1; }, "can't be opened (disk I/O error)"},
        {"the second read fails", [] { FaultyDisk::failRead = 2; }, "can't be opened (disk I/O error)"},
        {"the third read fails", [] { FaultyDisk::failRead = 3; }, "can't be opened (disk I/O error)"},
        {"the file can't be opened", [] { FaultyDisk::refuseOpen = true; }, "can't be opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
        // A temporary store, closed at the end of the statement, so the 7 is on the real disk
        // before the faulty one is installed.
        SaveStore(file).SetInt("days_played", 7);
        log().Clear();
        FaultyDisk::Install();
        auto removeDisk = [](void*) { FaultyDisk::Remove(); };
        // A scope guard: the real file system comes back even if the case is left early. The
        // deleter ignores its argument, but unique_ptr calls it only for a non-null pointer, hence
        // the address of vfs.
        std::unique_ptr<void, decltype(removeDisk)> removed(&FaultyDisk::vfs, removeDisk);
        c.fault();
        {
            SaveStore s(file);
            EXPECT_FALSE(s.onDisk());
            EXPECT_NE(s.fault().find(c.says), std::string::npos) << s.fault();
            ExpectLog("Progress can't be saved: " + s.fault());
            ExpectNoLog("moved it to");
            // Succeeds because the run's memory took it. The file must still hold 7 afterwards,
            // which ExpectUntouched checks.
            EXPECT_TRUE(s.SetInt("days_played", 8));
            EXPECT_EQ(s.GetInt("days_played"), 8);
        }
        // The store has closed by now, so its last calls still went through the faulty disk, and
        // the check that follows uses the real one.
        removed.reset();
        ExpectUntouched(*this);
    }
}

TEST_F(SaveStoreTest, AReadThatFailsOnceIsRetried) {
    SaveStore(file).SetInt("days_played", 7);
    FaultyDisk::Install();
    FaultyDisk::failRead = 1;
    // Only the first read fails, so a second attempt at opening finds a good disk. The store must
    // then be on disk with no fault and still hold the 7.
    FaultyDisk::once = true;
    {
        SaveStore s(file);
        EXPECT_TRUE(s.onDisk());
        EXPECT_EQ(s.fault(), "");
        EXPECT_EQ(s.GetInt("days_played"), 7);
    }
    FaultyDisk::Remove();
    ExpectUntouched(*this);
}

TEST_F(SaveStoreTest, AStoreLockedByAnotherProgramIsLeftAloneAndTheRunGoesOnInMemory) {
    SaveStore(file).SetInt("days_played", 7);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // In write-ahead mode a writer does not shut out readers. Going back to a rollback journal and
    // then taking an exclusive lock keeps the store from even reading the file.
    ASSERT_EQ(
        sqlite3_exec(other, "PRAGMA journal_mode=DELETE; PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    {
        SaveStore s(file);
        EXPECT_FALSE(s.onDisk());
        EXPECT_NE(s.fault().find("save.db is in use by another program"), std::string::npos) << s.fault();
        ExpectLog("Progress can't be saved: " + s.fault());
        // The memory store starts empty: the 7 in the locked file is not visible, so the caller's
        // -1 comes back.
        EXPECT_EQ(s.GetInt("days_played", -1), -1);
    }
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    // In exclusive locking mode the lock outlasts the COMMIT; closing the connection is what gives
    // the file up.
    sqlite3_close(other);
    ExpectUntouched(*this);
}

// Another writer holding the file mid-play: the write returns at once, reads back, and is committed
// once the file is free.
TEST_F(SaveStoreTest, AWriteWhileAnotherProgramWritesHoldsNothingUp) {
    SaveStore s(file);
    ASSERT_TRUE(s.SetInt("days_played", 7));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // Takes the write lock without changing anything, which is enough to turn the store's own
    // writes away.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    auto start = steady_clock::now();
    bool committed = s.SetInt("days_played", 8);
    double ms = duration<double, std::milli>(steady_clock::now() - start).count();
    std::printf("a write to a locked store took %.3f ms\n", ms);
    EXPECT_FALSE(committed);
    // Wide enough for a slow machine, yet far below a wait that a player would notice as a stall.
    // The write must give up at once and not sit out the lock.
    EXPECT_LT(ms, 20.0);
    // A false result here means not committed yet. The value is held, reads see it, and the store
    // still counts as on disk.
    EXPECT_EQ(s.pendingWrites(), 1u);
    EXPECT_EQ(s.GetInt("days_played"), 8);
    EXPECT_TRUE(s.onDisk());
    ExpectLog("keeping progress in memory until it is free");

    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The lock is free, so this set commits the held 8 together with its own value, leaving
    // nothing pending. The second store then finds both in the file.
    EXPECT_TRUE(s.SetBool("PanelRating_IsRated", true));
    EXPECT_EQ(s.pendingWrites(), 0u);
    SaveStore again(file);
    EXPECT_EQ(again.GetInt("days_played"), 8);
    EXPECT_TRUE(again.GetBool("PanelRating_IsRated"));
}

TEST_F(SaveStoreTest, HeldBackWritesAreRetriedByTheFrameAndOnClosing) {
    // Main() adds "save.db" to this folder, so it opens the same path as file, and the second
    // connection below locks the very store under test.
    Application::persistentDataPath = dir;
    SaveStore& s = SaveStore::Main();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    s.SetInt("days_played", 9);
    // The frames retry while the lock is still held, so the write must stay pending and not be
    // dropped. The second run of 40, after the lock is gone, has to commit it.
    Step(40);
    EXPECT_EQ(s.pendingWrites(), 1u);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    Step(40);
    EXPECT_EQ(s.pendingWrites(), 0u);
    {
        SaveStore second(file);
        EXPECT_EQ(second.GetInt("days_played"), 9);
        ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        // Held back by the lock, which is released just before the scope ends. No frame serves
        // this store, so closing it is the last chance to commit the 4.
        second.SetInt("high_level", 4);
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
    EXPECT_EQ(SaveStore(file).GetInt("high_level"), 4);
    Application::persistentDataPath = ".";
}

// The pages of the key index, found and overwritten behind the store's back.
void BreakTheKeyIndex(const std::string& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // SQLite gives this name to the index it makes for the table's unique key. rootpage is the
    // page number, counted from 1.
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_kv_1'", -1, &st,
                       nullptr);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    int root = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    // More cells than the leaf holds: the extra cells point outside its content.
    const std::streamoff count = (root - 1) * 4096 + 3;
    // Pages are taken as 4096 bytes, and the two-byte cell count starts at byte 3 of the page: a
    // root on page 3 gives 2 * 4096 + 3 = 8195. The high byte comes first.
    f.seekg(count);
    int high = f.get(), low = f.get();
    int cells = (high << 8 | low) + 50;
    // The read moved the position on, and a file stream needs a seek between reading and writing
    // anyway.
    f.seekp(count);
    f.put(char(cells >> 8));
    f.put(char(cells & 0xff));
    ASSERT_TRUE(f.good());
}

TEST_F(SaveStoreTest, ADamagedIndexIsRebuiltWithEveryRow) {
    {
        SaveStore s(file);
        for (int i = 0; i <= 200; ++i) s.SetInt(Key(i), i);
    }
    BreakTheKeyIndex(file);
    SaveStore s(file);
    EXPECT_TRUE(s.onDisk());
    ExpectLog("rebuilt its indexes");
    ExpectNoLog("moved it to");
    EXPECT_TRUE(AsideFiles().empty());
    // The table itself was not touched, so each row can be indexed again. The default is -1
    // because k0 holds 0, which a lost row would also give under the usual default.
    for (int i = 0; i <= 200; ++i) ASSERT_EQ(s.GetInt(Key(i), -1), i) << i;
}

TEST_F(SaveStoreTest, ADamagedTableKeepsTheRowsThatStillRead) {
    {
        SaveStore s(file);
        // About 100 KB of text, enough for the table to spread over many pages, so that losing the
        // middle of the file leaves rows on either side.
        for (int i = 0; i < 200; ++i) s.SetString(Key(i), std::string(500, 'x'));
    }
    // A page in the middle of the table, scrambled.
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(fs::file_size(file) / 2);
    for (int i = 0; i < 4096; ++i) f.put(char(0xa5));
    // Closed so that the bytes are in the file before the store opens it.
    f.close();
    SaveStore s(file);
    EXPECT_TRUE(s.onDisk());
    ExpectLog("moved it to");
    ExpectLog("entries that still read");
    EXPECT_EQ(AsideFiles().size(), 1u);
    // k0 was written first and lies far from the damage. Which other rows are lost depends on the
    // page layout, so they are not named.
    EXPECT_EQ(s.GetString("k0"), std::string(500, 'x'));
}

// Children commit a counter and report each commit; each is killed at a random point, opening included.
// Every reported commit must be in the file and the file must check clean.
TEST_F(SaveStoreTest, HundredsOfKilledWritersLoseNoCommit) {
#if defined(__SANITIZE_ADDRESS__)
    constexpr int kKills = 80;  // each fork costs far more under the sanitizer
#else
    constexpr int kKills = 240;
#endif
    // The fixed seed repeats the same delays on each run, though what a child is doing when the
    // signal arrives still varies.
    std::mt19937 rng(20);
    std::uniform_int_distribution<int> delayUs(0, 3000);
    // The highest count known to be committed. It carries over from child to child, since each
    // goes on from the value it finds in the file.
    std::int64_t reported = 0;
    int lost = 0;
    auto start = steady_clock::now();
    for (int k = 0; k < kKills; ++k) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            SaveStore s(file);
            std::int64_t n = s.GetLong("counter");
            for (;;) {
                if (!s.SetLong("counter", ++n)) _exit(2);
                if (write(fds[1], &n, sizeof n) != sizeof n) _exit(3);
            }
        }
        close(fds[1]);
        // Every other kill falls anywhere from the start, opening included; the others among the commits.
        std::int64_t n = 0;
        // An odd k waits for the first report, so the store is open and committing when the delay
        // starts. An even k doesn't wait, and with a delay near 0 the kill may come before the
        // file exists.
        if (k % 2 != 0) {
            ASSERT_EQ(read(fds[0], &n, sizeof n), static_cast<ssize_t>(sizeof n)) << "the writer never wrote";
            reported = std::max(reported, n);
        }
        usleep(delayUs(rng));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // Reports written before the kill are still in the pipe. They are drained after this, up
        // to the end that the child's death brings, or the last commits would go unchecked.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own: " << status;
        while (read(fds[0], &n, sizeof n) == sizeof n) reported = std::max(reported, n);
        close(fds[0]);

        if (!fs::exists(file)) {  // killed before the store was made
            ASSERT_EQ(reported, 0);
            continue;
        }
        // Read only: a checking connection must not checkpoint the log the next writer starts from.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        // quick_check leaves out matching the index against the table, which keeps the cost down
        // over hundreds of rounds.
        ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        ASSERT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok") << "kill " << k;
        sqlite3_finalize(st);
        // Stays 0 when the kill came before the table or the row was made: the prepare then fails
        // or the step finds nothing. Finalizing a null statement does nothing.
        std::int64_t stored = 0;
        if (sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = 'counter'", -1, &st, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            stored = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        sqlite3_close(db);
        // The file may be ahead of the reports but never behind: 57 reported and 56 stored is a
        // lost commit, while 58 stored is one whose report was cut off.
        if (stored < reported) ++lost;
        reported = std::max(reported, stored);  // a commit may land just before its report
    }
    double seconds = duration<double>(steady_clock::now() - start).count();
    std::printf("%d kills, %lld commits reported, %d lost, %.2f s\n", kKills,
                static_cast<long long>(reported), lost, seconds);
    EXPECT_EQ(lost, 0);
    EXPECT_GE(reported, kKills / 2);  // at least one commit before each of the later kills
    EXPECT_TRUE(AsideFiles().empty());
}

}  // namespace

namespace {

// Rows another program sees committed in the file.
int CommittedRows(const std::string& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) return -1;
    sqlite3_stmt* st = nullptr;
    // -1 marks a file or table that can't be read, so a failure is not taken for an empty table. A
    // separate connection is used because it sees nothing of a transaction that is still open
    // elsewhere.
    int rows = -1;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM kv", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        rows = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

TEST_F(SaveStoreTest, ABatchIsReadableInsideAndCommittedOnceAtItsEnd) {
    SaveStore s(file);
    {
        SaveStore::Batch batch(s);
        // Inside a batch true means the value was taken into memory; nothing has reached the file
        // yet.
        for (int i = 0; i < 45; ++i) EXPECT_TRUE(s.SetInt(Key(i), i));
        s.SetString("name", "Ann");
        s.SetString("name", "Bea");
        EXPECT_EQ(s.GetInt(Key(44)), 44) << "readable inside the batch";
        EXPECT_EQ(s.GetString("name"), "Bea");
        EXPECT_EQ(CommittedRows(file), 0) << "nothing is committed before the batch ends";
    }
    EXPECT_EQ(s.pendingWrites(), 0u);
    // 45 numbered keys and one "name": the second set of that key replaced the first, so it adds a
    // single row.
    EXPECT_EQ(CommittedRows(file), 46);
    SaveStore reopened(file);
    EXPECT_EQ(reopened.GetInt(Key(7)), 7);
    EXPECT_EQ(reopened.GetString("name"), "Bea");
}

TEST_F(SaveStoreTest, OnlyTheOutermostBatchCommitsAndWritesAfterItGoStraightThrough) {
    SaveStore s(file);
    {
        SaveStore::Batch outer(s);
        s.SetBool("a", true);
        {
            SaveStore::Batch inner(s);
            s.SetBool("b", true);
        }
        EXPECT_EQ(CommittedRows(file), 0) << "an inner batch ends inside the outer one";
        // Ending the inner batch committed nothing; this call writes the sets of both.
        EXPECT_TRUE(outer.Commit());
        EXPECT_EQ(CommittedRows(file), 2);
        EXPECT_TRUE(outer.Commit()) << "a second commit does nothing";
        // The outer object is still in scope, but its batch is over, so this set commits by
        // itself. The destructor's own Commit then finds nothing to do and the count stays 3.
        s.SetBool("c", true);
        EXPECT_EQ(CommittedRows(file), 3) << "after the commit a set is written through again";
    }
    EXPECT_EQ(CommittedRows(file), 3);
}

TEST_F(SaveStoreTest, ABatchEndingWhileAnotherProgramWritesIsHeldAndSavedLater) {
    SaveStore s(file);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        SaveStore::Batch batch(s);
        s.SetInt("x", 1);
        s.SetInt("y", 2);
        // The lock makes the one commit fail as a whole, so both writes stay held. The destructor
        // that follows doesn't try again.
        EXPECT_FALSE(batch.Commit());
    }
    EXPECT_EQ(s.pendingWrites(), 2u);
    EXPECT_EQ(s.GetInt("y"), 2) << "held back writes read from memory";
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // With the lock gone, Flush commits what was held without needing another set to carry it.
    EXPECT_TRUE(s.Flush());
    EXPECT_EQ(CommittedRows(file), 2);
}

}  // namespace
