#pragma once
// The key-value save store: typed values with presence, written through to SQLite on every set.
// A missing key, a key of another type or an unparsable value gives the caller's default. A file that is
// not a database, or is corrupt past repair, is moved aside (keeping the rows that still read) and a fresh
// store started. A store that is busy, locked, unreadable or not ours to open is left untouched: the run
// then keeps its progress in memory and says so (fault()).
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/System.h"
#include "engine/store/Json.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The type a key was stored with.
enum class SaveType : int { Bool = 1, Int32 = 2, Int64 = 3, Double = 4, String = 5, DateTime = 6, Json = 7 };

// One save store file.
class SaveStore {
public:
    using TimePoint = std::chrono::system_clock::time_point;  // what date-times are stored as

    // Opens (or creates) the store file; its folder is created when missing.
    explicit SaveStore(std::string path);
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    // The engine's store: "save.db" in Application::persistentDataPath, opened on first use.
    static SaveStore& Main();

    const std::string& path() const { return _path; }  // the store file
    // False when the file could not be used: the store then lives in memory for this run.
    bool onDisk() const { return _onDisk; }
    // Why progress is not saved this run ("save.db is locked by another program"); empty when healthy.
    const std::string& fault() const { return _fault; }
    // A data folder known to be unusable before the store opens (the app checks it at start): the next
    // stores opened run on memory with this as their fault. Empty clears it.
    static void SetFolderProblem(std::string problem);

    // Writes held back while another program holds the file; they are read back from memory meanwhile
    // and committed by the next write or Flush().
    std::size_t pendingWrites() const { return _pending.size(); }
    bool Flush();

    bool HasKey(std::string_view key);                     // whether the key holds a value
    std::optional<SaveType> TypeOf(std::string_view key);  // the key's type, or none when absent
    bool DeleteKey(std::string_view key);                  // removes a key; false when the write failed
    bool DeleteAll();                                      // removes every key; false when the write failed

    // Each set is one committed transaction (inside a Batch, one for the whole batch); false (with a
    // warning) when the write failed.
    bool SetBool(std::string_view key, bool value);                // a bool
    bool SetInt(std::string_view key, std::int32_t value);         // a 32-bit integer
    bool SetLong(std::string_view key, std::int64_t value);        // a 64-bit integer
    bool SetDouble(std::string_view key, double value);            // a double
    bool SetString(std::string_view key, std::string_view value);  // a string
    // Kept as ISO-8601 local time with its UTC offset, to the microsecond.
    bool SetDateTime(std::string_view key, TimePoint value);
    bool SetJson(std::string_view key, std::string_view jsonText);  // JSON text, kept as written

    bool GetBool(std::string_view key, bool defaultValue = false);  // the bool, or the default
    // The 32-bit integer, or the default.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    // The 64-bit integer, or the default.
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
    double GetDouble(std::string_view key, double defaultValue = 0);  // the double, or the default
    // The string, or the default.
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    std::optional<TimePoint> GetDateTime(std::string_view key);  // the date-time, or none
    // The date-time, or the default.
    TimePoint GetDateTime(std::string_view key, TimePoint defaultValue) {
        return GetDateTime(key).value_or(defaultValue);
    }
    std::optional<std::string> GetJson(std::string_view key);  // the JSON text, or none

    // Records through their FromJson / ToJson: a missing key or bad text leaves `record` as it was.
    template <typename T>
    bool SetRecord(std::string_view key, const T& record) {
        return SetJson(key, Json::Write(record));
    }
    // Reads a record; false when the key is missing or its text is bad.
    template <typename T>
    bool GetRecord(std::string_view key, T& record) {
        std::optional<std::string> text = GetJson(key);
        return text && Json::Read(*text, record, key);
    }

    // Many sets as one transaction: while a batch is open, sets are held in memory (and read back from
    // there) and the outermost batch commits them all when it ends, as one set would have.
    class Batch {
    public:
        explicit Batch(SaveStore& store) : _store(&store) { ++_store->_batchDepth; }
        ~Batch() { Commit(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        // Ends the batch now; false when the commit failed (the writes are then held or dropped as a
        // failed set's would be). Later calls do nothing and give true.
        bool Commit();

    private:
        SaveStore* _store;
    };

    // The text forms of date-times, for tests and logs.
    static std::string FormatDateTime(TimePoint t);  // the stored text of a date-time
    // A stored text back; none when bad.
    static std::optional<TimePoint> ParseDateTime(std::string_view text);

private:
    struct Row {
        SaveType type = SaveType::Bool;
        int storage = 0;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT...
        std::int64_t i = 0;
        double d = 0;
        std::string text;
    };
    void Open();
    int OpenAt(const std::string& file, std::string& error);
    void Close();
    bool Recover(int rc, const std::string& reason);
    static std::vector<std::pair<std::string, Row>> Salvage(sqlite3* db);
    bool MoveAside(const std::string& reason);
    void RunOnMemory(const std::string& problem);
    bool Put(const std::string& key, const Row& row);
    using Cell = std::variant<std::int64_t, double, std::string_view>;
    bool Write(std::string_view key, SaveType type, Cell value);
    std::optional<Row> Read(std::string_view key);
    std::optional<Row> ReadTyped(std::string_view key, SaveType expected);
    bool Step(sqlite3_stmt* s, std::string_view what);
    bool CheckCorrupt(int rc);
    bool Exec(const char* sql);

    std::string _path;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _put = nullptr;
    sqlite3_stmt* _get = nullptr;
    sqlite3_stmt* _del = nullptr;
    sqlite3_stmt* _clear = nullptr;
    sqlite3_stmt* _begin = nullptr;
    sqlite3_stmt* _commit = nullptr;
    sqlite3_stmt* _rollback = nullptr;
    bool _onDisk = false;
    bool _recovering = false;
    bool _warnedBusy = false;
    int _batchDepth = 0;  // open Batch scopes
    std::string _fault;
    std::map<std::string, Row, std::less<>> _pending;
};

// Holds the engine's store for the engine's lifetime.
class SaveStoreSystem : public EngineSystem {
public:
    SaveStore& store();  // the store, opened on first use
    // Retries held-back writes now and then, without waiting on the lock.
    void OnPhase(FramePhase phase) override;

private:
    std::unique_ptr<SaveStore> _store;
    int _framesToRetry = 0;
};

}  // namespace engine
