/*
 * Acquire opens the lock file and takes flock on it without blocking; the lock then lasts as long
 * as the descriptor kept in _fd, which Release closes.
 */
#include "engine/prefs/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

DataFolderLock::~DataFolderLock() {
    Release();
}

DataFolderLock::Result DataFolderLock::Acquire(const std::filesystem::path& dataDir, std::string& error) {
    // Paths are compared as written: after "save", a call with "./save" unlocks and locks again.
    if (_fd >= 0 && _folder == dataDir) return Result::Locked;
    Release();
    const std::string file = (dataDir / kFileName).string();
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A read-only folder may still hold a lock file another process made: lock it for reading.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = file + ": " + std::strerror(errno);
        return Result::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Read before close, which may overwrite errno.
        const int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK) {
            error = "another game is using " + dataDir.string();
            return Result::InUse;
        }
        error = file + ": " + std::strerror(why);
        return Result::Unavailable;
    }
    _fd = fd;
    _folder = dataDir;
    return Result::Locked;
}

void DataFolderLock::Release() {
    if (_fd >= 0) {
        ::flock(_fd, LOCK_UN);
        ::close(_fd);
    }
    // With -1 stored, a second Release, such as the destructor's, closes nothing.
    _fd = -1;
    _folder.clear();
}

}  // namespace engine
