#pragma once
// The preferences store: case-sensitive string keys holding an int (32-bit), a float or a
// string, kept in SQLite in the user data folder (<dataDir>/prefs.sqlite).
//
// - Reads come from memory. Writes change memory at once and are written to the file at the
//   next flush: Save(), the application pausing, or quit. A flush is one transaction; when it
//   fails the error is logged, the changes stay in memory and the next flush tries again.
//   Whatever a flush reported saved (Save() returned true) survives the process being killed at
//   once; the wait for the disk itself runs on a worker (DiskSync). The log keeps saves in order:
//   a save never reaches the disk without every save before it. A flush on the application
//   pausing, and Close, return once it is on the disk (WaitForDisk).
// - Before Open the store lives in memory only; opening a folder loads the file and then
//   applies the writes made so far on top of it.
// - A file that cannot be read as a database, or fails its integrity check, is moved aside to
//   "prefs.sqlite.corrupt-<unix time>" with an error log and the store starts empty. A file that
//   cannot be opened for another reason (permissions, locked) is left alone: the store keeps
//   working in memory and every flush tries to open it again.
// - A file that exists where it cannot be written (a read-only file or folder) is read and used,
//   said once at open; writes stay in memory and no flush ever writes (nor complains again).
// - A value that does not match its stored type tag (written by something else) is read as the
//   type SQLite holds, with a warning naming the key and both types; nothing is dropped.
//
// `engine::Prefs` is the game-facing static facade over one shared `PrefsStore`.

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/prefs/DiskSync.h"

struct sqlite3;

namespace engine {

class PrefsStore {
public:
    static constexpr const char* kFileName = "prefs.sqlite";

    PrefsStore();
    // Closes the file without flushing (unsaved writes are dropped, as in a crash).
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Opens (or creates) <dataDir>/prefs.sqlite; an open store is closed (and flushed) first.
    // Returns whether the store is now backed by the file.
    bool Open(const std::filesystem::path& dataDir);
    // Flushes, then closes the file. When the flush succeeds the store is empty afterwards; when
    // it fails the unsaved writes stay in memory (and are applied by the next Open). Returns
    // whether everything was saved.
    bool Close();
    // Closes without flushing and forgets every value (test resets).
    void Discard();
    bool IsOpen() const;
    // Open on a file that cannot be written (see above).
    bool IsReadOnly() const;
    // The file path given to the last Open (empty before).
    std::filesystem::path FilePath() const;

    bool HasKey(std::string_view key) const;
    enum class ValueType { None, Int, Float, String };
    // What the key holds (None when absent).
    ValueType TypeOf(std::string_view key) const;
    // The stored value, or the default when the key is absent or holds another type.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    // Set* replaces both value and type.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every change since the last successful flush in one transaction. True when the
    // file now holds everything (also when there was nothing to write); false when the store has
    // no file or the write failed (logged; the changes are kept for the next flush).
    bool Save();
    bool HasUnsavedChanges() const;
    // Returns once every save reported so far is on the disk.
    void WaitForDisk();

    // How long a flush waits for a lock held by another connection (default 2000 ms).
    void SetBusyTimeoutMs(int ms);

private:
    using Value = std::variant<std::int32_t, float, std::string>;

    bool OpenLocked(const std::filesystem::path& file);
    bool FlushLocked();
    void CloseDatabaseLocked();
    void ApplyPendingLocked();
    void SetLocked(std::string_view key, Value value);
    template <class T>
    const T* FindLocked(std::string_view key) const;

    mutable std::mutex _mutex;
    sqlite3* _db = nullptr;
    std::filesystem::path _file;
    int _busyTimeoutMs = 2000;
    bool _readOnly = false;
    bool _wal = false;  // the file journals ahead (the usual case): its log is pushed by _diskSync
    DiskSync _diskSync;

    std::map<std::string, Value, std::less<>> _values;
    // Changes not yet on disk: a cleared store (DeleteAll) first, then per key its new value or
    // nothing for a deletion.
    bool _pendingClear = false;
    std::map<std::string, std::optional<Value>, std::less<>> _pending;
};

// The game-facing preferences, one store for the process. World::Reset() (through StaticReset)
// discards the store: unsaved writes are dropped and the file is closed; call Open again.
//
// The process holds the data folder (a DataFolderLock) from Open to Close: a folder another game
// process holds is not opened at all (FolderInUse), the store stays in memory and nothing is
// written there.
class Prefs {
public:
    // Locks the folder, opens <dataDir>/prefs.sqlite and subscribes the flushes to the application
    // pause (World::OnApplicationPauseEvent with true) and quit (World::OnQuit) events.
    static bool Open(const std::filesystem::path& dataDir);
    // Flushes, closes the file, leaves the events and lets the folder go.
    static bool Close();
    static bool IsOpen();
    // The last Open found its folder held by another process.
    static bool FolderInUse();

    static bool HasKey(std::string_view key);
    static PrefsStore::ValueType TypeOf(std::string_view key);
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, std::int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();

    static PrefsStore& Store();
};

}  // namespace engine
