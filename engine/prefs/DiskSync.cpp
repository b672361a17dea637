/*
 * Request queues a path and raises _asked; Run takes the whole queue as one batch, syncs it with
 * the mutex released, then raises _done, which lets Wait return.
 */
#include "engine/prefs/DiskSync.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

DiskSync::~DiskSync() {
    {
        std::lock_guard lock(_m);
        _stop = true;
    }
    _wake.notify_all();
    if (_thread.joinable()) _thread.join();
}

void DiskSync::Request(const std::filesystem::path& file) {
    {
        std::lock_guard lock(_m);
        if (std::find(_files.begin(), _files.end(), file.string()) == _files.end())
            _files.push_back(file.string());
        ++_asked;
        if (!_thread.joinable()) _thread = std::thread([this] { Run(); });
    }
    _wake.notify_all();
}

void DiskSync::Wait() {
    std::unique_lock lock(_m);
    // _asked is read afresh at each wake, so requests made meanwhile lengthen the wait.
    _idle.wait(lock, [&] { return _done >= _asked; });
}

std::uint64_t DiskSync::Done() const {
    std::lock_guard lock(_m);
    return _done;
}

void DiskSync::Run() {
    std::unique_lock lock(_m);
    for (;;) {
        _wake.wait(lock, [&] { return _stop || _done < _asked; });
        // _stop alone does not end the loop: requests still queued are pushed first.
        if (_done >= _asked) return;  // stopping with nothing asked
        // Requests arriving during the push stay uncounted: if _asked goes from 3 to 5, _done
        // becomes 3 and another round follows.
        const std::uint64_t target = _asked;
        std::vector<std::string> files;
        files.swap(_files);
        lock.unlock();
        for (const std::string& file : files) {
            const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) continue;
            if (::fdatasync(fd) != 0) Log::Warnf("Prefs: {} could not be pushed to the disk", file);
            ::close(fd);
        }
        lock.lock();
        _done = target;
        _idle.notify_all();
    }
}

}  // namespace engine
