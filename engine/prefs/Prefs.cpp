#include "engine/prefs/Prefs.h"

#include <unistd.h>

#include <ctime>
#include <limits>
#include <system_error>
#include <vector>

#include <sqlite3.h>

#include "engine/base/Log.h"
#include "engine/base/StaticReset.h"
#include "engine/core/World.h"
#include "engine/prefs/DataFolderLock.h"

namespace engine {
namespace {

// Stored type tags (the "type" column).
enum StoredType : int { kInt = 0, kFloat = 1, kString = 2 };

// A prepared statement that finalises itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { _rc = sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr); }
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool Ok() const { return _rc == SQLITE_OK && _stmt; }
    int PrepareCode() const { return _rc; }
    sqlite3_stmt* get() const { return _stmt; }

private:
    sqlite3_stmt* _stmt = nullptr;
    int _rc = SQLITE_OK;
};

// Why opening failed: damage means the file is moved aside, anything else leaves it alone.
enum class OpenFailure { None, Damaged, Unavailable };

OpenFailure Classify(int rc) {
    switch (rc & 0xFF) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:  // a database whose tables are not ours
        case SQLITE_MISMATCH:
        case SQLITE_SCHEMA:
            return OpenFailure::Damaged;
        default:
            return OpenFailure::Unavailable;
    }
}

std::string ErrorText(sqlite3* db, int rc) {
    std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return msg + " (code " + std::to_string(db ? sqlite3_extended_errcode(db) : rc) + ")";
}

// Runs a statement that returns no rows of interest.
int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Moves a damaged file out of the way; returns the new path, or empty when it could not.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& error) {
    namespace fs = std::filesystem;
    const std::string stamp = std::to_string(static_cast<long long>(std::time(nullptr)));
    fs::path target = file.string() + ".corrupt-" + stamp;
    std::error_code ec;
    for (int n = 1; fs::exists(target, ec); ++n)
        target = file.string() + ".corrupt-" + stamp + "-" + std::to_string(n);
    fs::rename(file, target, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    // The write-ahead log belongs to the damaged file: keep it next to it, never replay it into
    // the new store. The shared-memory index is rebuilt from scratch.
    fs::path wal = file.string() + "-wal";
    if (fs::exists(wal, ec)) {
        std::string walTarget = wal.string() + ".corrupt-" + stamp;
        fs::rename(wal, walTarget, ec);
        if (ec) fs::remove(wal, ec);
    }
    fs::remove(file.string() + "-shm", ec);
    return target;
}

}  // namespace

PrefsStore::PrefsStore() = default;

PrefsStore::~PrefsStore() {
    std::lock_guard lock(_mutex);
    CloseDatabaseLocked();
}

bool PrefsStore::Open(const std::filesystem::path& dataDir) {
    std::lock_guard lock(_mutex);
    if (_db) {
        FlushLocked();
        CloseDatabaseLocked();
    }
    _file = dataDir / kFileName;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        Log::Errorf("Prefs: cannot create the data folder {}: {}; preferences stay in memory",
                    dataDir.string(), ec.message());
        return false;
    }
    return OpenLocked(_file);
}

namespace {

// A store that exists but cannot be written where it is (a read-only file or folder): it is read,
// never written.
bool ReadOnlyPlace(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return false;
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    return ::access(file.c_str(), W_OK) != 0 || ::access(folder.c_str(), W_OK) != 0;
}

// Opens a store for reading only. Its write-ahead log index cannot be made in a read-only folder,
// so a store SQLite cannot open that way is read as it stands on disk (immutable).
int OpenReadOnly(const std::filesystem::path& file, sqlite3** db) {
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    char* uri = sqlite3_mprintf("file:%s?mode=ro", file.string().c_str());
    int rc = sqlite3_open_v2(uri, db, flags, nullptr);
    sqlite3_free(uri);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(*db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return rc;
    sqlite3_close_v2(*db);
    *db = nullptr;
    uri = sqlite3_mprintf("file:%s?immutable=1", file.string().c_str());
    rc = sqlite3_open_v2(uri, db, flags, nullptr);
    sqlite3_free(uri);
    return rc;
}

}  // namespace

bool PrefsStore::OpenLocked(const std::filesystem::path& file) {
    _readOnly = ReadOnlyPlace(file);
    _wal = false;
    std::error_code sizeEc;
    const bool fresh =
        !std::filesystem::exists(file, sizeEc) || std::filesystem::file_size(file, sizeEc) == 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3* db = nullptr;
        int rc = _readOnly ? OpenReadOnly(file, &db)
                           : sqlite3_open_v2(file.string().c_str(), &db,
                                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                             nullptr);
        std::map<std::string, Value, std::less<>> loaded;
        bool hasTable = false;
        std::string problem;
        OpenFailure failure = OpenFailure::None;

        auto fail = [&](int code, std::string what) {
            failure = Classify(code);
            problem = std::move(what);
        };

        if (rc != SQLITE_OK) {
            fail(rc, ErrorText(db, rc));
            // A file that exists but cannot even be opened is not necessarily damaged.
            if (failure == OpenFailure::Damaged && (rc & 0xFF) == SQLITE_ERROR)
                failure = OpenFailure::Unavailable;
        } else {
            sqlite3_extended_result_codes(db, 1);
            sqlite3_busy_timeout(db, _busyTimeoutMs);
            // Integrity first: a file that is not a database fails here with "not a database".
            {
                Statement check(db, "PRAGMA integrity_check");
                if (!check.Ok()) {
                    fail(check.PrepareCode(), ErrorText(db, check.PrepareCode()));
                } else {
                    std::vector<std::string> rows;
                    int step;
                    while ((step = sqlite3_step(check.get())) == SQLITE_ROW) {
                        auto* t = sqlite3_column_text(check.get(), 0);
                        rows.emplace_back(t ? reinterpret_cast<const char*>(t) : "");
                    }
                    if (step != SQLITE_DONE) {
                        fail(step, ErrorText(db, step));
                    } else if (rows.size() != 1 || rows[0] != "ok") {
                        failure = OpenFailure::Damaged;
                        problem =
                            "integrity check failed: " + (rows.empty() ? std::string("no result") : rows[0]);
                    }
                }
            }
            // Then the schema, before anything changes the file: a database with a "prefs"
            // table that is not ours is treated as damaged and left byte for byte as it was.
            if (failure == OpenFailure::None) {
                Statement exists(
                    db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'");
                int step = exists.Ok() ? sqlite3_step(exists.get()) : exists.PrepareCode();
                if (step != SQLITE_ROW) {
                    fail(step, ErrorText(db, step));
                } else if (sqlite3_column_int(exists.get(), 0) > 0) {
                    hasTable = true;
                    Statement probe(db, "SELECT key, type, value FROM prefs LIMIT 0");
                    if (!probe.Ok()) fail(probe.PrepareCode(), ErrorText(db, probe.PrepareCode()));
                }
            }
            // A read-only store is read as it is: no journal switch, no table made.
            // A file made just now holds nothing to lose: it is set up without waiting for the
            // disk (a set-up cut short leaves a file the next start moves aside, an empty store
            // either way) and pushed to the disk by the worker afterwards.
            if (failure == OpenFailure::None && !_readOnly && fresh) Exec(db, "PRAGMA synchronous=OFF");
            if (failure == OpenFailure::None && !_readOnly) {
                Statement wal(db, "PRAGMA journal_mode=WAL");
                int step = wal.Ok() ? sqlite3_step(wal.get()) : wal.PrepareCode();
                if (step != SQLITE_ROW) {
                    fail(step, ErrorText(db, step));
                } else {
                    auto* mode = sqlite3_column_text(wal.get(), 0);
                    _wal = mode && std::string_view(reinterpret_cast<const char*>(mode)) == "wal";
                    if (!_wal)
                        Log::Warnf("Prefs: {} could not switch to WAL journaling (mode {})", file.string(),
                                   mode ? reinterpret_cast<const char*>(mode) : "?");
                }
            }
            if (failure == OpenFailure::None && !_readOnly) {
                // In WAL mode a commit is in the operating system's hands when it returns (a killed
                // process loses nothing) and DiskSync pushes the log to the disk off the frame
                // (FlushLocked). A store in another journal mode syncs every commit itself.
                const char* sync = _wal ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL";
                rc = fresh ? SQLITE_OK : Exec(db, sync);
                if (rc == SQLITE_OK)
                    rc = Exec(db,
                              "CREATE TABLE IF NOT EXISTS prefs ("
                              "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)");
                if (rc == SQLITE_OK && fresh) rc = Exec(db, sync);
                if (rc != SQLITE_OK) fail(rc, ErrorText(db, rc));
            }
            if (failure == OpenFailure::None && _readOnly && !hasTable) {
                // A read-only store without our table holds nothing.
            } else if (failure == OpenFailure::None) {
                Statement select(db, "SELECT key, type, value FROM prefs");
                if (!select.Ok()) {
                    fail(select.PrepareCode(), ErrorText(db, select.PrepareCode()));
                } else {
                    sqlite3_stmt* s = select.get();
                    int step;
                    while ((step = sqlite3_step(s)) == SQLITE_ROW) {
                        const auto* k = static_cast<const char*>(sqlite3_column_blob(s, 0));
                        std::string key(k ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
                        const int type = sqlite3_column_int(s, 1);
                        const int column = sqlite3_column_type(s, 2);
                        if (type == kInt && column == SQLITE_INTEGER) {
                            sqlite3_int64 v = sqlite3_column_int64(s, 2);
                            if (v >= std::numeric_limits<std::int32_t>::min() &&
                                v <= std::numeric_limits<std::int32_t>::max()) {
                                loaded[key] = static_cast<std::int32_t>(v);
                                continue;
                            }
                        } else if (type == kFloat && (column == SQLITE_FLOAT || column == SQLITE_NULL)) {
                            // SQLite keeps NaN as NULL.
                            loaded[key] = column == SQLITE_NULL
                                              ? std::numeric_limits<float>::quiet_NaN()
                                              : static_cast<float>(sqlite3_column_double(s, 2));
                            continue;
                        } else if (type == kString && column == SQLITE_TEXT) {
                            const auto* t = static_cast<const char*>(sqlite3_column_blob(s, 2));
                            loaded[key] =
                                std::string(t ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 2)));
                            continue;
                        }
                        // A value that does not match its type tag is kept as what SQLite holds,
                        // so whoever reads the key finds it (and can set it aside) rather than
                        // writing over it.
                        const char* tagged = type == kInt      ? "an integer"
                                             : type == kFloat  ? "a float"
                                             : type == kString ? "text"
                                                               : "of an unknown type";
                        if (column == SQLITE_INTEGER) {
                            const sqlite3_int64 v = sqlite3_column_int64(s, 2);
                            if (v >= std::numeric_limits<std::int32_t>::min() &&
                                v <= std::numeric_limits<std::int32_t>::max())
                                loaded[key] = static_cast<std::int32_t>(v);
                            else
                                loaded[key] = std::to_string(v);
                        } else if (column == SQLITE_FLOAT) {
                            loaded[key] = static_cast<float>(sqlite3_column_double(s, 2));
                        } else if (column == SQLITE_TEXT || column == SQLITE_BLOB) {
                            const auto* t = static_cast<const char*>(sqlite3_column_blob(s, 2));
                            loaded[key] =
                                std::string(t ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 2)));
                        }
                        const char* held = column == SQLITE_INTEGER ? "an integer"
                                           : column == SQLITE_FLOAT ? "a float"
                                           : column == SQLITE_TEXT  ? "text"
                                           : column == SQLITE_BLOB  ? "bytes"
                                                                    : "nothing";
                        if (column == SQLITE_NULL)
                            Log::Warnf("Prefs: {}: key \"{}\" should hold {} but holds nothing; ignored",
                                       file.string(), key, tagged);
                        else
                            Log::Warnf("Prefs: {}: key \"{}\" should hold {} but holds {}; read as {}",
                                       file.string(), key, tagged, held, held);
                    }
                    if (step != SQLITE_DONE) fail(step, ErrorText(db, step));
                }
            }
        }

        if (failure == OpenFailure::None) {
            _db = db;
            _values = std::move(loaded);
            ApplyPendingLocked();
            if (fresh && !_readOnly) {
                _diskSync.Request(file);
                _diskSync.Request(file.string() + "-wal");
                _diskSync.Request(file.parent_path());  // the new files' names
            }
            if (_readOnly)
                Log::Errorf(
                    "Prefs: {} is read-only: the saved settings and progress are used, but nothing "
                    "this session changes will be saved",
                    file.string());
            return true;
        }
        sqlite3_close_v2(db);

        if (failure == OpenFailure::Unavailable || attempt > 0) {
            Log::Errorf("Prefs: cannot open {}: {}; preferences stay in memory and the next save tries again",
                        file.string(), problem);
            return false;
        }
        std::string moveError;
        std::filesystem::path aside = MoveAside(file, moveError);
        if (aside.empty()) {
            Log::Errorf(
                "Prefs: {} is damaged ({}) and could not be moved aside ({}); preferences stay in memory",
                file.string(), problem, moveError);
            return false;
        }
        Log::Errorf("Prefs: {} is damaged ({}); moved aside to {}; starting with empty preferences",
                    file.string(), problem, aside.string());
        // Loop: create a fresh store in its place.
    }
    return false;
}

void PrefsStore::ApplyPendingLocked() {
    if (_pendingClear) _values.clear();
    for (auto& [key, change] : _pending) {
        if (change)
            _values.insert_or_assign(key, *change);
        else
            _values.erase(key);
    }
}

void PrefsStore::CloseDatabaseLocked() {
    _diskSync.Wait();
    if (_db) sqlite3_close_v2(_db);
    _db = nullptr;
}

bool PrefsStore::FlushLocked() {
    if (!_db) {
        if (_file.empty() || !OpenLocked(_file)) return false;
    }
    if (!_pendingClear && _pending.empty()) return true;
    // Said once, when the store opened.
    if (_readOnly) return false;

    // No wait for the previous save's push: the log is appended in order and a commit counts
    // only with every one before it intact, so a later save is never on the disk without the
    // earlier ones, and the push that follows this commit carries both.
    int rc = Exec(_db, "BEGIN IMMEDIATE");
    std::string problem;
    if (rc != SQLITE_OK) problem = ErrorText(_db, rc);
    if (problem.empty() && _pendingClear) {
        rc = Exec(_db, "DELETE FROM prefs");
        if (rc != SQLITE_OK) problem = ErrorText(_db, rc);
    }
    if (problem.empty()) {
        Statement upsert(_db,
                         "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                         "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value");
        Statement remove(_db, "DELETE FROM prefs WHERE key = ?1");
        if (!upsert.Ok() || !remove.Ok()) {
            int code = !upsert.Ok() ? upsert.PrepareCode() : remove.PrepareCode();
            problem = ErrorText(_db, code);
        }
        for (auto it = _pending.begin(); problem.empty() && it != _pending.end(); ++it) {
            const std::string& key = it->first;
            sqlite3_stmt* s = it->second ? upsert.get() : remove.get();
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
            sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            if (it->second) {
                const Value& v = *it->second;
                if (auto* i = std::get_if<std::int32_t>(&v)) {
                    sqlite3_bind_int(s, 2, kInt);
                    sqlite3_bind_int(s, 3, *i);
                } else if (auto* f = std::get_if<float>(&v)) {
                    sqlite3_bind_int(s, 2, kFloat);
                    sqlite3_bind_double(s, 3, static_cast<double>(*f));
                } else {
                    const std::string& str = std::get<std::string>(v);
                    sqlite3_bind_int(s, 2, kString);
                    sqlite3_bind_text(s, 3, str.data(), static_cast<int>(str.size()), SQLITE_STATIC);
                }
            }
            rc = sqlite3_step(s);
            if (rc != SQLITE_DONE) problem = ErrorText(_db, rc);
            sqlite3_reset(s);
        }
    }
    if (problem.empty()) {
        rc = Exec(_db, "COMMIT");
        if (rc != SQLITE_OK) problem = ErrorText(_db, rc);
    }
    if (!problem.empty()) {
        if (!sqlite3_get_autocommit(_db)) Exec(_db, "ROLLBACK");
        Log::Errorf("Prefs: saving to {} failed: {}; {} change(s) kept for the next save", _file.string(),
                    problem, _pending.size() + (_pendingClear ? 1 : 0));
        return false;
    }
    _pending.clear();
    _pendingClear = false;
    if (_wal) _diskSync.Request(_file.string() + "-wal");
    return true;
}

void PrefsStore::WaitForDisk() {
    _diskSync.Wait();
}

bool PrefsStore::Close() {
    std::lock_guard lock(_mutex);
    if (_db || !_file.empty()) FlushLocked();
    CloseDatabaseLocked();
    _file.clear();
    const bool saved = !_pendingClear && _pending.empty();
    if (saved) _values.clear();
    return saved;
}

void PrefsStore::Discard() {
    std::lock_guard lock(_mutex);
    CloseDatabaseLocked();
    _file.clear();
    _values.clear();
    _pending.clear();
    _pendingClear = false;
}

bool PrefsStore::IsReadOnly() const {
    std::lock_guard lock(_mutex);
    return _db != nullptr && _readOnly;
}

bool PrefsStore::IsOpen() const {
    std::lock_guard lock(_mutex);
    return _db != nullptr;
}

std::filesystem::path PrefsStore::FilePath() const {
    std::lock_guard lock(_mutex);
    return _file;
}

template <class T>
const T* PrefsStore::FindLocked(std::string_view key) const {
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : std::get_if<T>(&it->second);
}

bool PrefsStore::HasKey(std::string_view key) const {
    std::lock_guard lock(_mutex);
    return _values.find(key) != _values.end();
}

PrefsStore::ValueType PrefsStore::TypeOf(std::string_view key) const {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    if (it == _values.end()) return ValueType::None;
    if (std::holds_alternative<std::int32_t>(it->second)) return ValueType::Int;
    if (std::holds_alternative<float>(it->second)) return ValueType::Float;
    return ValueType::String;
}

std::int32_t PrefsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    std::lock_guard lock(_mutex);
    const auto* v = FindLocked<std::int32_t>(key);
    return v ? *v : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(_mutex);
    const auto* v = FindLocked<float>(key);
    return v ? *v : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(_mutex);
    const auto* v = FindLocked<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

void PrefsStore::SetLocked(std::string_view key, Value value) {
    _values.insert_or_assign(std::string(key), value);
    _pending.insert_or_assign(std::string(key), std::move(value));
}

void PrefsStore::SetInt(std::string_view key, std::int32_t value) {
    std::lock_guard lock(_mutex);
    SetLocked(key, value);
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    std::lock_guard lock(_mutex);
    SetLocked(key, value);
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(_mutex);
    SetLocked(key, std::string(value));
}

void PrefsStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(_mutex);
    auto it = _values.find(key);
    if (it != _values.end()) _values.erase(it);
    _pending.insert_or_assign(std::string(key), std::nullopt);
}

void PrefsStore::DeleteAll() {
    std::lock_guard lock(_mutex);
    _values.clear();
    _pending.clear();
    _pendingClear = true;
}

bool PrefsStore::Save() {
    std::lock_guard lock(_mutex);
    return FlushLocked();
}

bool PrefsStore::HasUnsavedChanges() const {
    std::lock_guard lock(_mutex);
    return _pendingClear || !_pending.empty();
}

void PrefsStore::SetBusyTimeoutMs(int ms) {
    std::lock_guard lock(_mutex);
    _busyTimeoutMs = ms;
    if (_db) sqlite3_busy_timeout(_db, ms);
}

// ---- the static facade ---------------------------------------------------------------------

namespace {

struct Subscriptions {
    EventToken pause = 0;
    EventToken quit = 0;
    DataFolderLock lock;
    bool inUse = false;

    void Drop() {
        if (pause) World::Get().OnApplicationPauseEvent.Remove(pause);
        if (quit) World::Get().OnQuit.Remove(quit);
        pause = quit = 0;
    }
};

Subscriptions& Subs() {
    static Subscriptions s;
    return s;
}

// World::Reset() clears the events and then runs the class-wide resets.
StaticResetRegistrar g_prefsReset([] {
    Subs().Drop();
    Prefs::Store().Discard();
    Subs().lock.Release();
    Subs().inUse = false;
});

}  // namespace

PrefsStore& Prefs::Store() {
    static PrefsStore store;
    return store;
}

bool Prefs::Open(const std::filesystem::path& dataDir) {
    auto& subs = Subs();
    subs.Drop();
    subs.inUse = false;
    // The folder open so far is saved and let go first (Acquire drops its lock).
    if (Store().IsOpen()) Store().Close();
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    std::string why;
    switch (subs.lock.Acquire(dataDir, why)) {
        case DataFolderLock::Result::Locked:
            break;
        case DataFolderLock::Result::InUse:
            subs.inUse = true;
            Log::Errorf("Prefs: the data folder {} is in use by another game; nothing is saved there",
                        dataDir.string());
            return false;
        case DataFolderLock::Result::Unavailable:
            // A folder where no lock file can be made cannot be written either: the store says so.
            Log::Infof("Prefs: the data folder is not locked ({})", why);
            break;
    }
    bool ok = Store().Open(dataDir);
    subs.pause = World::Get().OnApplicationPauseEvent.Add([](bool paused) {
        // The app may be ended in the background without another word: on the disk now.
        if (paused && Store().Save()) Store().WaitForDisk();
    });
    subs.quit = World::Get().OnQuit.Add([] { Store().Save(); });
    return ok;
}

bool Prefs::Close() {
    Subs().Drop();
    const bool saved = Store().Close();
    Subs().lock.Release();
    return saved;
}

bool Prefs::IsOpen() {
    return Store().IsOpen();
}
bool Prefs::FolderInUse() {
    return Subs().inUse;
}
bool Prefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
PrefsStore::ValueType Prefs::TypeOf(std::string_view key) {
    return Store().TypeOf(key);
}
std::int32_t Prefs::GetInt(std::string_view key, std::int32_t d) {
    return Store().GetInt(key, d);
}
float Prefs::GetFloat(std::string_view key, float d) {
    return Store().GetFloat(key, d);
}
std::string Prefs::GetString(std::string_view key, std::string_view d) {
    return Store().GetString(key, d);
}
void Prefs::SetInt(std::string_view key, std::int32_t value) {
    Store().SetInt(key, value);
}
void Prefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
void Prefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void Prefs::DeleteAll() {
    Store().DeleteAll();
}
bool Prefs::Save() {
    return Store().Save();
}

}  // namespace engine
