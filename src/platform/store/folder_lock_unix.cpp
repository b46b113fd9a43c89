#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/store/system_files.h"

namespace sledloop::store {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / ".lock";
    // Non-blocking open: whatever sits at the name, a FIFO included, never holds the game.
    const int fd =
        ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) return;
    handle_ = fd;
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    held_ = locked == 0;
}

FolderLock::~FolderLock() {
    // Closing the file lets the lock go.
    if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

}  // namespace sledloop::store
