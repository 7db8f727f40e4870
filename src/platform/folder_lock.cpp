/*
 * Locks a file in the folder without waiting; the lock lasts as long as the descriptor kept in
 * fd_, which the destructor closes.
 */
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

FolderLock::Result FolderLock::take(const std::filesystem::path& dir) {
    // A repeated call keeps the first lock, whatever `dir` says.
    if (fd_ >= 0) return Result::taken;
    const int fd = ::open((dir / kFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return Result::unavailable;
    int r;
    do {
        r = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    if (r != 0) {
        // Read errno before close() can change it.
        const bool elsewhere = errno == EWOULDBLOCK;
        ::close(fd);
        return elsewhere ? Result::held_elsewhere : Result::unavailable;
    }
    fd_ = fd;
    return Result::taken;
}

}  // namespace platform
