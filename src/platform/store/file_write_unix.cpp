#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/store/system_files.h"

namespace sledloop::store {

namespace fs = std::filesystem;

namespace {

bool fail(std::string& reason, int error) {
    reason = std::strerror(error);
    return false;
}

// Makes a rename in `folder` durable. Some file systems cannot flush a
// folder; the rename has happened all the same.
void syncFolder(const fs::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool writeNewFile(const fs::path& path, std::string_view text, std::string& reason, bool& exists) {
    exists = false;
    // O_EXCL with O_NOFOLLOW: a name someone placed there, a link above all,
    // is never written through.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        exists = errno == EEXIST;
        return fail(reason, errno);
    }
    const char* at = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t wrote = ::write(fd, at, left);
        if (wrote < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return fail(reason, error);
        }
        at += wrote;
        left -= static_cast<std::size_t>(wrote);
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return fail(reason, error);
    }
    if (::close(fd) != 0) return fail(reason, errno);
    return true;
}

bool replaceFile(const fs::path& from, const fs::path& to, std::string& reason) {
    if (::rename(from.c_str(), to.c_str()) != 0) return fail(reason, errno);
    syncFolder(to.parent_path());
    return true;
}

Moved renameNoReplace(const fs::path& from, const fs::path& to, std::string& reason) {
    // A hard link is made only where the name is free; then the old name goes.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        syncFolder(to.parent_path());
        return Moved::Done;
    }
    if (errno == EEXIST) return Moved::Taken;
    // A file system without hard links: look, then rename.
    struct stat info {};
    if (::lstat(to.c_str(), &info) == 0) return Moved::Taken;
    if (::rename(from.c_str(), to.c_str()) != 0) {
        fail(reason, errno);
        return Moved::Failed;
    }
    syncFolder(to.parent_path());
    return Moved::Done;
}

std::uint64_t processId() {
    return static_cast<std::uint64_t>(::getpid());
}

}  // namespace sledloop::store
