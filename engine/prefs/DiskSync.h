#pragma once
// DiskSync: waits for the disk on a worker thread. The preferences store commits a save into the
// operating system's hands (a process killed afterwards loses nothing) and asks DiskSync to push
// the write-ahead log to the disk; the frame that saved goes on at once. Wait is for the moments
// that must find everything on the disk (the app pausing, the store closing).

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class DiskSync {
public:
    DiskSync() = default;
    // Finishes the push asked for, then stops the worker.
    ~DiskSync();
    DiskSync(const DiskSync&) = delete;
    DiskSync& operator=(const DiskSync&) = delete;

    // Pushes the file's written data (or a folder's entries) to the disk on the worker
    // (fdatasync); one that does not exist (nothing to push) is skipped. Requests made while
    // others wait join them.
    void Request(const std::filesystem::path& file);
    // Returns once every push asked for so far is done.
    void Wait();
    // Pushes completed since the start (tests).
    std::uint64_t Done() const;

private:
    void Run();

    mutable std::mutex _m;
    std::condition_variable _wake, _idle;
    std::thread _thread;
    std::vector<std::string> _files;  // of the waiting requests, each once
    std::uint64_t _asked = 0, _done = 0;
    bool _stop = false;
};

}  // namespace engine
