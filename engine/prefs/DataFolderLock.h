#pragma once
// DataFolderLock: one game process per data folder. Two processes on one folder would each load
// the saved records, then overwrite the other's at their next save (the last writer wins, and a
// reward watched in the other one is silently lost). The lock is an exclusive advisory lock
// (flock) on "<dataDir>/.lock", held while the object lives; the kernel drops it when the process
// ends, however it ends, so a killed game never leaves a stale lock behind.

#include <filesystem>
#include <string>

namespace engine {

class DataFolderLock {
public:
    static constexpr const char* kFileName = ".lock";

    enum class Result {
        Locked,       // this process holds the folder
        InUse,        // another process holds it
        Unavailable,  // the lock file cannot be made (read-only or missing folder)
    };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock on `dataDir` without waiting (a lock held on another folder is let go
    // first; the same folder twice keeps the lock). `error` says why it failed.
    Result Acquire(const std::filesystem::path& dataDir, std::string& error);
    void Release();
    bool Held() const { return _fd >= 0; }
    const std::filesystem::path& Folder() const { return _folder; }

private:
    int _fd = -1;
    std::filesystem::path _folder;
};

}  // namespace engine
