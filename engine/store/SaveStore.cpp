/*
 * Keeps typed key-value pairs in one SQLite table and goes on working when the file is busy,
 * damaged or can't be opened. Setters put a row into _pending and Flush commits all pending rows
 * in one transaction, at once or when the outermost batch commits; reads look in _pending before
 * the table. Opening checks the file and then either uses it, repairs or replaces it through
 * Recover, or falls back to a database in memory. Corruption met later by Flush or Read takes the
 * same Recover path through CheckCorrupt. Recovery closes the connection and its prepared
 * statements, so no statement may be in use when it starts.
 */
#include "engine/store/SaveStore.h"

#include <sqlite3.h>

#include <charconv>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The type column is cast to SaveType unchecked when a row is read, so a value outside the enum
// can reach this and ends at "unknown".
const char* TypeName(SaveType t) {
    switch (t) {
        case SaveType::Bool:
            return "bool";
        case SaveType::Int32:
            return "int32";
        case SaveType::Int64:
            return "int64";
        case SaveType::Double:
            return "double";
        case SaveType::String:
            return "string";
        case SaveType::DateTime:
            return "date-time";
        case SaveType::Json:
            return "JSON record";
    }
    return "unknown";
}

// SQLite keeps the primary code in the low byte and details above it: SQLITE_CORRUPT_INDEX is 779,
// and 779 & 0xff is 11, SQLITE_CORRUPT. Comparing the full code would miss such variants.
bool IsCorruption(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A database that is not laid out as our store (someone else's file at our path).
constexpr int kNotOurs = -1;

bool IsBusy(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Opening may wait a little for another program to let go; writes during play never wait.
constexpr int kOpenWaitMs = 100;
constexpr int kOpenTries = 3;
constexpr auto kOpenRetryGap = std::chrono::milliseconds(50);
// On the way out the held-back writes get one last, longer chance.
constexpr int kCloseWaitMs = 500;

// One string shared by all stores in the process. Being local to the function, it is built on
// first use, whatever the order of static initialisation.
std::string& FolderProblem() {
    static std::string s;
    return s;
}

// An empty view may have no data pointer, which SQLite would take for NULL rather than "".
void BindText(sqlite3_stmt* s, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the view need not live
    // until the statement is stepped.
    sqlite3_bind_text(s, index, text.data() ? text.data() : "", static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

void Warn(std::string_view key, const std::string& what) {
    Debug::LogWarning("Save store: '" + std::string(key) + "' " + what + "; using the default");
}

}  // namespace

SaveStore::SaveStore(std::string path) : _path(std::move(path)) {
    Open();
}

// Writes still pending here are ones an earlier Flush held back or a batch left open. The timeout
// is zero during play, so it is raised first to let this last Flush wait for the lock.
SaveStore::~SaveStore() {
    if (!_pending.empty() && _db) {
        sqlite3_busy_timeout(_db, kCloseWaitMs);
        if (!Flush())
            Debug::LogError("Save store: " + std::to_string(_pending.size()) +
                            " writes could not be saved before closing " + _path);
    }
    Close();
}

SaveStore& SaveStore::Main() {
    return Engine::Get().GetSystem<SaveStoreSystem>().store();
}

// The store is created on first use, so persistentDataPath must be set before the first call; a
// later change to it has no effect on a store that exists.
SaveStore& SaveStoreSystem::store() {
    if (!_store)
        _store =
            std::make_unique<SaveStore>((fs::path(Application::persistentDataPath) / "save.db").string());
    return *_store;
}

// Retries held-back writes without creating a store just to look. The counter moves only in frames
// with writes pending, and after a retry the next one comes 30 such frames later.
void SaveStoreSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::DrainQueue || !_store || _store->pendingWrites() == 0) return;
    if (--_framesToRetry > 0) return;
    _framesToRetry = 30;
    _store->Flush();
}

// ---------------------------------------------------------------------------------------------------------
// Opening and recovery

void SaveStore::SetFolderProblem(std::string problem) {
    FolderProblem() = std::move(problem);
}

// Tries the file up to three times, pausing 50 ms before the second and third. Damage or a foreign
// layout ends the loop early, as waiting won't change it, and goes to Recover; anything else
// leaves the file untouched and runs in memory.
void SaveStore::Open() {
    if (!FolderProblem().empty()) {
        RunOnMemory(FolderProblem());
        return;
    }
    std::error_code ec;
    fs::path parent = fs::path(_path).parent_path();
    // A failure here is not reported on its own: the open below then fails and gives the reason.
    if (!parent.empty()) fs::create_directories(parent, ec);

    std::string error;
    int rc = SQLITE_OK;
    for (int attempt = 0; attempt < kOpenTries; ++attempt) {
        if (attempt > 0) std::this_thread::sleep_for(kOpenRetryGap);
        rc = OpenAt(_path, error);
        if (rc == SQLITE_OK) return;
        // OpenAt can fail with the connection and some statements already made, so they are
        // released before the next try.
        Close();
        if (IsCorruption(rc) || rc == kNotOurs) break;
    }
    if (IsCorruption(rc) || rc == kNotOurs) {
        Recover(rc, error);
        return;
    }
    // Busy, locked, unreadable or not ours to open: the file may be fine, so it is left for the next start.
    std::string what = IsBusy(rc) ? " is in use by another program" : " can't be opened";
    RunOnMemory(_path + what + " (" + error + ")");
}

// Opens, checks and prepares the store in _db. On failure it returns a code, fills error and
// leaves _db for the caller to close; kNotOurs comes back only when the kv table can't answer the
// read query.
int SaveStore::OpenAt(const std::string& file, std::string& error) {
    int rc = sqlite3_open_v2(file.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands out a connection even when opening fails, and it carries the fuller
        // message; it is null only if none could be allocated.
        error = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
        return rc;
    }
    sqlite3_busy_timeout(_db, kOpenWaitMs);
    auto fail = [&](int code) {
        error = sqlite3_errmsg(_db);
        return code;
    };
    // SQLite falls back to reading when the file can't be written; such a store would drop every write.
    if (sqlite3_db_readonly(_db, "main") == 1) {
        error = "the file can't be written";
        return SQLITE_READONLY;
    }
    // WAL keeps every committed write through a crash; FULL syncs each commit, so it also outlives
    // power loss.
    if ((rc = sqlite3_exec(_db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail(rc);
    if ((rc = sqlite3_exec(_db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail(rc);

    // A sound file gives the single row "ok"; other text describes damage. The step itself then
    // succeeded, so SQLITE_CORRUPT is returned by hand to send Open to the repair path.
    sqlite3_stmt* check = nullptr;
    if ((rc = sqlite3_prepare_v2(_db, "PRAGMA quick_check", -1, &check, nullptr)) != SQLITE_OK)
        return fail(rc);
    rc = sqlite3_step(check);
    std::string verdict = rc == SQLITE_ROW && sqlite3_column_text(check, 0)
                              ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0))
                              : "";
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW) return fail(rc);
    if (verdict != "ok") {
        error = verdict;
        return SQLITE_CORRUPT;
    }
    // The value column has no declared type, so SQLite stores what is bound without converting it.
    // ReadTyped relies on this when it compares storage classes. An existing kv table of another
    // shape is left as it is and shows up at the first prepare below.
    if ((rc = sqlite3_exec(_db, "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, type INTEGER, value)",
                           nullptr, nullptr, nullptr)) != SQLITE_OK)
        return fail(rc);

    auto prepare = [&](const char* sql, sqlite3_stmt*& s) {
        return sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    };
    // A kv table of another shape is not ours.
    if ((rc = prepare("SELECT type, value FROM kv WHERE key = ?1", _get)) != SQLITE_OK)
        return IsCorruption(rc) || IsBusy(rc) ? fail(rc) : fail(kNotOurs);
    // These statements live as long as the connection. Each one added here must also be in the
    // list in Close.
    for (auto [sql, s] : {std::pair{"INSERT OR REPLACE INTO kv(key, type, value) VALUES(?1, ?2, ?3)", &_put},
                          {"DELETE FROM kv WHERE key = ?1", &_del},
                          {"DELETE FROM kv", &_clear},
                          {"BEGIN IMMEDIATE", &_begin},
                          {"COMMIT", &_commit},
                          {"ROLLBACK", &_rollback}})
        if ((rc = prepare(sql, *s)) != SQLITE_OK) return fail(rc);
    // A write during play must not hold up the frame: a busy store holds the write back instead.
    sqlite3_busy_timeout(_db, 0);
    _onDisk = file != ":memory:";
    return SQLITE_OK;
}

bool SaveStore::Exec(const char* sql) {
    return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Statements are finalized first because sqlite3_close refuses to close a connection that still
// has some. Finalizing null does nothing, so this also works on a half-opened store and when
// called twice.
void SaveStore::Close() {
    for (sqlite3_stmt** s : {&_put, &_get, &_del, &_clear, &_begin, &_commit, &_rollback}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (_db) sqlite3_close(_db);
    _db = nullptr;
    _onDisk = false;
}

// Puts an empty in-memory database in place of the file, so callers can go on setting and reading
// values that last until the store closes. _pending is untouched, so held-back writes can still be
// flushed into it.
void SaveStore::RunOnMemory(const std::string& problem) {
    Close();
    _fault = problem;
    Debug::LogError("Progress can't be saved: " + problem);
    std::string error;
    OpenAt(":memory:", error);
    // With this false, CheckCorrupt leaves the store alone and never moves the file at _path aside
    // on account of the memory database.
    _onDisk = false;
}

// The rows of a damaged store that still read, in file order, up to the first unreadable page.
std::vector<std::pair<std::string, SaveStore::Row>> SaveStore::Salvage(sqlite3* db) {
    std::vector<std::pair<std::string, SaveStore::Row>> rows;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM kv", -1, &s, nullptr) != SQLITE_OK) return rows;
    while (sqlite3_step(s) == SQLITE_ROW) {
        // A key that isn't text can't be one of ours, so its row is dropped.
        if (sqlite3_column_type(s, 0) != SQLITE_TEXT) continue;
        SaveStore::Row row;
        row.type = static_cast<SaveType>(sqlite3_column_int(s, 1));
        // Taken before the value is read, because SQLite may convert a column when it is asked for
        // as another type, after which its reported type is no longer reliable.
        row.storage = sqlite3_column_type(s, 2);
        row.i = sqlite3_column_int64(s, 2);
        row.d = sqlite3_column_double(s, 2);
        // The byte count is passed along so that text with a zero byte inside is kept whole.
        if (row.storage == SQLITE_TEXT)
            row.text.assign(reinterpret_cast<const char*>(sqlite3_column_text(s, 2)),
                            sqlite3_column_bytes(s, 2));
        rows.emplace_back(
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), sqlite3_column_bytes(s, 0)),
            std::move(row));
    }
    sqlite3_finalize(s);
    return rows;
}

// Gets a usable store back after damage, trying the mildest way first: rebuild the indexes in
// place, else move the file aside, start a fresh one and copy the salvaged rows into it, else run
// in memory. It returns false only in the last case. Pending writes are not touched; Flush writes
// them afterwards, over any salvaged older value.
bool SaveStore::Recover(int rc, const std::string& reason) {
    Close();
    // CheckCorrupt does nothing while this is set, so recovery can't start again inside itself.
    // Each return below must clear it, or later damage would go unrepaired.
    _recovering = true;
    std::vector<std::pair<std::string, Row>> kept;
    // A file that is no database, or kNotOurs (-1 & 0xff is 255), has no index to rebuild and no
    // rows of ours to keep, so it goes straight to MoveAside.
    if ((rc & 0xff) == SQLITE_CORRUPT) {
        // A damaged index is rebuilt from its table; past that, the rows that still read are carried over.
        sqlite3* db = nullptr;
        bool rebuilt = false;
        // Uses its own connection, because OpenAt would reject the damaged file. Without the
        // CREATE flag a missing file is not made anew.
        if (sqlite3_open_v2(_path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(db, kOpenWaitMs);
            if (sqlite3_exec(db, "REINDEX", nullptr, nullptr, nullptr) == SQLITE_OK) {
                sqlite3_stmt* check = nullptr;
                if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
                    sqlite3_step(check) == SQLITE_ROW && sqlite3_column_text(check, 0))
                    rebuilt =
                        std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
                sqlite3_finalize(check);
            }
            // The rows must be read into memory now, before the file is moved away.
            if (!rebuilt) kept = Salvage(db);
        }
        sqlite3_close(db);
        std::string error;
        // OpenAt runs the check once more and prepares the statements; if it fails, the file is
        // moved aside after all.
        if (rebuilt && OpenAt(_path, error) == SQLITE_OK) {
            Debug::LogWarning("Save store: " + _path + " was damaged (" + reason + "); rebuilt its indexes");
            _recovering = false;
            return true;
        }
        Close();
    }
    if (!MoveAside(reason)) {
        RunOnMemory(_path + " is damaged and could not be moved aside");
        _recovering = false;
        return false;
    }
    std::string error;
    if (OpenAt(_path, error) != SQLITE_OK) {
        RunOnMemory("no store could be started at " + _path + " (" + error + ")");
        _recovering = false;
        return false;
    }
    if (!kept.empty()) {
        // One transaction for all rows: with synchronous=FULL each commit waits for the disk, so
        // committing row by row would be far slower.
        Exec("BEGIN IMMEDIATE");
        std::size_t n = 0;
        for (auto& [key, row] : kept) n += Put(key, row);
        if (Exec("COMMIT"))
            Debug::LogWarning("Save store: kept " + std::to_string(n) + " entries that still read");
        else
            Exec("ROLLBACK");
    }
    _recovering = false;
    return true;
}

// Renames the damaged file so that its data stays available, and returns true if there is nothing
// to move. The stamp is local time to the second; if that name is taken, "-2", "-3" and so on are
// added.
bool SaveStore::MoveAside(const std::string& reason) {
    std::error_code ec;
    if (!fs::exists(_path, ec)) return true;
    std::time_t now = std::chrono::system_clock::to_time_t(Time::Now());
    std::tm tm{};
    localtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    std::string aside = _path + ".unreadable-" + stamp;
    for (int n = 2; fs::exists(aside, ec); ++n)
        aside = _path + ".unreadable-" + stamp + "-" + std::to_string(n);
    // The main file goes first: if that fails, the journal files haven't been touched and the set
    // stays together.
    fs::rename(_path, aside, ec);
    if (ec) {
        Debug::LogError("Save store: " + _path + " could not be read (" + reason + ") nor moved aside (" +
                        ec.message() + ")");
        return false;
    }
    // The journal files belong to the old file; a fresh store must not replay them.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code e2;
        // The journal takes the same new stem, so SQLite can still find it beside the moved file.
        // If it can't be renamed it is deleted, to keep it away from the new store.
        if (fs::exists(_path + suffix, e2)) fs::rename(_path + suffix, aside + suffix, e2);
        if (e2) fs::remove(_path + suffix, e2);
    }
    Debug::LogWarning("Save store: " + _path + " could not be read (" + reason + "); moved it to " + aside +
                      " and started a fresh store");
    return true;
}

// Returns true when the store has been replaced, by a repaired file, a fresh one or memory, so the
// caller can try again. Statements must be reset before this call, as the old ones are finalized.
bool SaveStore::CheckCorrupt(int rc) {
    if (!IsCorruption(rc) || _recovering || !_onDisk) return false;
    Recover(rc, sqlite3_errstr(rc));
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Statements

bool SaveStore::Step(sqlite3_stmt* s, std::string_view what) {
    int rc = sqlite3_step(s);
    sqlite3_reset(s);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
    Debug::LogWarning("Save store: " + std::string(what) + " failed: " + sqlite3_errmsg(_db));
    return false;
}

// Writes one row without logging or opening a transaction; Flush and Recover do both around it.
// Storage other than integer, float or text is written as NULL.
bool SaveStore::Put(const std::string& key, const Row& row) {
    BindText(_put, 1, key);
    sqlite3_bind_int(_put, 2, static_cast<int>(row.type));
    if (row.storage == SQLITE_INTEGER)
        sqlite3_bind_int64(_put, 3, row.i);
    else if (row.storage == SQLITE_FLOAT)
        sqlite3_bind_double(_put, 3, row.d);
    else if (row.storage == SQLITE_TEXT)
        BindText(_put, 3, row.text);
    else
        sqlite3_bind_null(_put, 3);
    int rc = sqlite3_step(_put);
    sqlite3_reset(_put);
    // Frees SQLite's copies of the key and text instead of holding them until the next write.
    sqlite3_clear_bindings(_put);
    return rc == SQLITE_DONE;
}

// A row goes through _pending even outside a batch, so a busy file can't lose it. A second write
// of a key replaces the first, and only the last value reaches the file. Inside a batch, true
// means queued, not saved; false from Flush may mean the value is held back and still readable.
bool SaveStore::Write(std::string_view key, SaveType type, Cell value) {
    Row row;
    row.type = type;
    if (auto* i = std::get_if<std::int64_t>(&value)) {
        row.storage = SQLITE_INTEGER;
        row.i = *i;
    } else if (auto* d = std::get_if<double>(&value)) {
        row.storage = SQLITE_FLOAT;
        row.d = *d;
    } else {
        row.storage = SQLITE_TEXT;
        row.text = std::get<std::string_view>(value);
    }
    _pending.insert_or_assign(std::string(key), std::move(row));
    return _batchDepth > 0 || Flush();
}

bool SaveStore::Batch::Commit() {
    if (!_store) return true;
    // Clearing _store makes a second Commit a no-op that returns true. With nested batches the
    // inner one takes the depth from 2 to 1 and writes nothing; the outer one reaches 0 and
    // flushes everything.
    SaveStore* store = std::exchange(_store, nullptr);
    return --store->_batchDepth > 0 || store->Flush();
}

// Commits every pending write in one transaction. Another program holding the file keeps them pending
// (read back from memory) rather than waiting on the lock; any other failure drops them with a warning.
bool SaveStore::Flush() {
    if (_pending.empty()) return true;
    // The second pass runs only after CheckCorrupt has replaced the store. The statement members
    // are read anew on each pass, so they belong to the new connection.
    for (int attempt = 0; attempt < 2; ++attempt) {
        int rc = sqlite3_step(_begin);
        sqlite3_reset(_begin);
        if (rc == SQLITE_DONE) {
            bool put = true;
            for (auto& [key, row] : _pending)
                if (!(put = Put(key, row))) break;
            // Put reports only success or failure, so the reason is fetched from the connection
            // before the rollback can overwrite it.
            rc = put ? SQLITE_DONE : sqlite3_errcode(_db);
            if (put) {
                rc = sqlite3_step(_commit);
                sqlite3_reset(_commit);
                if (rc == SQLITE_DONE) {
                    _pending.clear();
                    if (_warnedBusy) Debug::Log("Save store: the held-back progress is saved");
                    _warnedBusy = false;
                    return true;
                }
            }
            // Without this the transaction would stay open and the next BEGIN would fail. It also
            // undoes the rows already put, so the file holds all pending rows or none.
            sqlite3_step(_rollback);
            sqlite3_reset(_rollback);
        }
        if (CheckCorrupt(rc)) continue;  // written again into the repaired or fresh store
        if (IsBusy(rc)) {
            // Warns once per busy spell, not at each retry; a successful commit clears the flag.
            if (!_warnedBusy)
                Debug::LogWarning(
                    "Save store: " + _path +
                    " is in use by another program; keeping progress in memory until it is free");
            _warnedBusy = true;
            return false;
        }
        std::string keys;
        for (auto& [key, row] : _pending) keys += (keys.empty() ? "'" : ", '") + key + "'";
        Debug::LogWarning("Save store: writing " + keys + " failed: " + sqlite3_errstr(rc));
        _pending.clear();
        return false;
    }
    return false;
}

std::optional<SaveStore::Row> SaveStore::Read(std::string_view key) {
    // Pending values come first, so a caller reads back what it has just set even while the file
    // is locked or a batch is open.
    if (auto it = _pending.find(key); it != _pending.end()) return it->second;
    BindText(_get, 1, key);
    int rc = sqlite3_step(_get);
    std::optional<Row> row;
    if (rc == SQLITE_ROW) {
        row.emplace();
        row->type = static_cast<SaveType>(sqlite3_column_int(_get, 0));
        row->storage = sqlite3_column_type(_get, 1);
        row->i = sqlite3_column_int64(_get, 1);
        row->d = sqlite3_column_double(_get, 1);
        if (row->storage == SQLITE_TEXT) {
            const unsigned char* t = sqlite3_column_text(_get, 1);
            row->text.assign(reinterpret_cast<const char*>(t), sqlite3_column_bytes(_get, 1));
        }
    }
    // Reset before the error check, since CheckCorrupt may finalize _get. The row holds its own
    // copy of the text, which resetting would otherwise invalidate.
    sqlite3_reset(_get);
    sqlite3_clear_bindings(_get);
    // SQLITE_DONE means no such key and gives an empty result without a warning.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        if (!CheckCorrupt(rc))
            Debug::LogWarning("Save store: reading '" + std::string(key) + "' failed: " + sqlite3_errstr(rc));
        return std::nullopt;
    }
    return row;
}

// The types must match exactly, with no widening: a key set by SetInt gives GetLong its default
// and a warning. The stored type is checked first, then SQLite's own storage class, in case the
// two disagree. A missing key gives no warning.
std::optional<SaveStore::Row> SaveStore::ReadTyped(std::string_view key, SaveType expected) {
    std::optional<Row> row = Read(key);
    if (!row) return row;
    if (row->type != expected) {
        Warn(key, std::string("holds a ") + TypeName(row->type) + ", not a " + TypeName(expected));
        return std::nullopt;
    }
    int wanted = expected == SaveType::Double ? SQLITE_FLOAT
                 : expected == SaveType::Bool || expected == SaveType::Int32 || expected == SaveType::Int64
                     ? SQLITE_INTEGER
                     : SQLITE_TEXT;
    if (row->storage != wanted) {
        Warn(key, std::string("holds an unreadable ") + TypeName(expected));
        return std::nullopt;
    }
    return row;
}

// ---------------------------------------------------------------------------------------------------------
// Keys

bool SaveStore::HasKey(std::string_view key) {
    return Read(key).has_value();
}

std::optional<SaveType> SaveStore::TypeOf(std::string_view key) {
    std::optional<Row> row = Read(key);
    return row ? std::optional<SaveType>(row->type) : std::nullopt;
}

bool SaveStore::DeleteKey(std::string_view key) {
    // The pending write must go too, or the next Flush would bring the key back. The delete runs
    // at once, even inside a batch, and a key that doesn't exist still counts as success.
    if (auto it = _pending.find(key); it != _pending.end()) _pending.erase(it);
    BindText(_del, 1, key);
    bool ok = Step(_del, "deleting '" + std::string(key) + "'");
    sqlite3_clear_bindings(_del);
    return ok;
}

bool SaveStore::DeleteAll() {
    _pending.clear();
    return Step(_clear, "clearing the store");
}

bool SaveStore::SetBool(std::string_view key, bool value) {
    return Write(key, SaveType::Bool, std::int64_t{value});
}
bool SaveStore::SetInt(std::string_view key, std::int32_t value) {
    return Write(key, SaveType::Int32, std::int64_t{value});
}
bool SaveStore::SetLong(std::string_view key, std::int64_t value) {
    return Write(key, SaveType::Int64, value);
}
bool SaveStore::SetDouble(std::string_view key, double value) {
    // NaN is the only value that doesn't equal itself.
    if (value != value) {
        // SQLite keeps NaN as NULL; refuse rather than read back a different value.
        Debug::LogWarning("Save store: '" + std::string(key) + "' can't hold NaN; not written");
        return false;
    }
    return Write(key, SaveType::Double, value);
}
bool SaveStore::SetString(std::string_view key, std::string_view value) {
    return Write(key, SaveType::String, value);
}
bool SaveStore::SetDateTime(std::string_view key, TimePoint value) {
    std::string text = FormatDateTime(value);
    // The view points at the local text, which is fine because Write copies it into the row before
    // returning.
    return Write(key, SaveType::DateTime, std::string_view(text));
}
bool SaveStore::SetJson(std::string_view key, std::string_view jsonText) {
    return Write(key, SaveType::Json, jsonText);
}

bool SaveStore::GetBool(std::string_view key, bool defaultValue) {
    auto row = ReadTyped(key, SaveType::Bool);
    if (!row) return defaultValue;
    if (row->i != 0 && row->i != 1) {
        Warn(key, "holds an unreadable bool");
        return defaultValue;
    }
    return row->i == 1;
}

std::int32_t SaveStore::GetInt(std::string_view key, std::int32_t defaultValue) {
    auto row = ReadTyped(key, SaveType::Int32);
    if (!row) return defaultValue;
    // The column can hold 64 bits. A stored 2147483648 gives the default here, where a plain cast
    // would give -2147483648.
    if (row->i < INT32_MIN || row->i > INT32_MAX) {
        Warn(key, "holds an int32 out of range");
        return defaultValue;
    }
    return static_cast<std::int32_t>(row->i);
}

std::int64_t SaveStore::GetLong(std::string_view key, std::int64_t defaultValue) {
    auto row = ReadTyped(key, SaveType::Int64);
    return row ? row->i : defaultValue;
}

double SaveStore::GetDouble(std::string_view key, double defaultValue) {
    auto row = ReadTyped(key, SaveType::Double);
    return row ? row->d : defaultValue;
}

std::string SaveStore::GetString(std::string_view key, std::string_view defaultValue) {
    auto row = ReadTyped(key, SaveType::String);
    return row ? std::move(row->text) : std::string(defaultValue);
}

std::optional<SaveStore::TimePoint> SaveStore::GetDateTime(std::string_view key) {
    auto row = ReadTyped(key, SaveType::DateTime);
    if (!row) return std::nullopt;
    auto t = ParseDateTime(row->text);
    if (!t) Warn(key, "holds an unreadable date-time \"" + row->text + "\"");
    return t;
}

std::optional<std::string> SaveStore::GetJson(std::string_view key) {
    auto row = ReadTyped(key, SaveType::Json);
    if (!row) return std::nullopt;
    return std::move(row->text);
}

// ---------------------------------------------------------------------------------------------------------
// Date-times: "2026-12-26T09:30:00.250000+01:00"

std::string SaveStore::FormatDateTime(TimePoint t) {
    using namespace std::chrono;
    // Floor, not truncation, keeps the microseconds positive before 1970: -0.25 s splits into
    // second -1 and 750000, where truncation would give 0 and -250000.
    auto us = floor<microseconds>(t);
    auto secs = floor<seconds>(us);
    long long micros = (us - secs).count();
    std::time_t tt = system_clock::to_time_t(secs);
    std::tm tm{};
    localtime_r(&tt, &tm);
    int offset = static_cast<int>(tm.tm_gmtoff);
    char sign = offset < 0 ? '-' : '+';
    // The sign is taken off before the division so that it appears once: -12600 s becomes
    // "-03:30".
    if (offset < 0) offset = -offset;
    char buf[96];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%06lld%c%02d:%02d", tm.tm_year + 1900,
                  tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, micros, sign, offset / 3600,
                  (offset % 3600) / 60);
    return buf;
}

// Accepts the written form, plus "Z" for UTC and a fraction of any length or none. Anything else,
// trailing characters included, gives nullopt. The example above, 09:30 at +01:00, becomes
// 08:30:00.25 UTC.
std::optional<SaveStore::TimePoint> SaveStore::ParseDateTime(std::string_view text) {
    using namespace std::chrono;
    size_t pos = 0;
    // Reads exactly width digits and moves pos only on success. Checking each character first
    // keeps out the minus sign that from_chars would accept.
    auto number = [&](size_t width, int& out) {
        if (pos + width > text.size()) return false;
        const char* b = text.data() + pos;
        for (size_t i = 0; i < width; ++i)
            if (b[i] < '0' || b[i] > '9') return false;
        std::from_chars(b, b + width, out);
        pos += width;
        return true;
    };
    auto expect = [&](char c) {
        if (pos >= text.size() || text[pos] != c) return false;
        ++pos;
        return true;
    };
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!number(4, y) || !expect('-') || !number(2, mo) || !expect('-') || !number(2, d) || !expect('T') ||
        !number(2, h) || !expect(':') || !number(2, mi) || !expect(':') || !number(2, s))
        return std::nullopt;
    long long fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            // Digits past the sixth are read but dropped, and short fractions are padded below:
            // ".25" gives 25, then 250000, and ".1234567" gives 123456.
            if (digits < 6) fraction = fraction * 10 + (text[pos] - '0');
            ++digits;
            ++pos;
        }
        if (digits == 0) return std::nullopt;
        for (; digits < 6; ++digits) fraction *= 10;
    }
    int offsetSeconds = 0;
    if (pos < text.size() && text[pos] == 'Z') {
        ++pos;
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        int sign = text[pos] == '-' ? -1 : 1;
        ++pos;
        int oh = 0, om = 0;
        if (!number(2, oh) || !expect(':') || !number(2, om) || oh > 23 || om > 59) return std::nullopt;
        offsetSeconds = sign * (oh * 3600 + om * 60);
    } else {
        return std::nullopt;  // a time without an offset is ambiguous
    }
    if (pos != text.size()) return std::nullopt;
    year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // Second 60 is let through for leap seconds and rolls over into the next minute.
    if (!date.ok() || h > 23 || mi > 59 || s > 60) return std::nullopt;
    // The clock's own range is narrower than four-digit years (about 1678 to 2262 in nanoseconds).
    sys_seconds secs = sys_days{date} + hours{h} + minutes{mi} + seconds{s} - seconds{offsetSeconds};
    // The sum above is in whole seconds, so even year 9999 can be compared before the cast to the
    // clock's finer unit could overflow. The one-second margin leaves room for the fraction added
    // at the end.
    constexpr auto kMax = duration_cast<seconds>(system_clock::duration::max()) - seconds{1};
    constexpr auto kMin = duration_cast<seconds>(system_clock::duration::min()) + seconds{1};
    if (secs.time_since_epoch() > kMax || secs.time_since_epoch() < kMin) return std::nullopt;
    return time_point_cast<system_clock::duration>(secs) + microseconds{fraction};
}

}  // namespace engine
