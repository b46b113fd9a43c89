/*
 * Reads a whole regular file into memory on POSIX, refusing anything past `limit` bytes. The path
 * is opened without blocking, then checked with fstat on the same descriptor, so the file tested
 * is the file read. It is read in chunks until end of file. The outcome tells apart a missing
 * file, something not a regular file, one too large and a failed call, with strerror's text for
 * the last.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/store/system_files.h"

namespace sledloop::store {

ReadResult readBounded(const std::filesystem::path& path, std::size_t limit) {
    ReadResult result;
    const auto failed = [&](int error) {
        result.outcome = ReadResult::Outcome::Failed;
        result.reason = std::strerror(error);
        return result;
    };
    // Non-blocking: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // A missing file, or a missing folder on its way, is not a failure: the result goes back
        // as it was made.
        if (errno == ENOENT || errno == ENOTDIR) return result;  // Missing
        return failed(errno);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return failed(error);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        result.outcome = ReadResult::Outcome::NotRegular;
        return result;
    }
    // The size is only a hint (the file may grow while read); the limit holds either way.
    if (info.st_size > 0 && static_cast<std::uintmax_t>(info.st_size) > limit) {
        ::close(fd);
        result.outcome = ReadResult::Outcome::TooLarge;
        return result;
    }
    std::string text;
    text.reserve(std::min<std::size_t>(static_cast<std::size_t>(info.st_size), limit) + 1);
    char buffer[65536];
    for (;;) {
        // Asks for at most one byte past the limit, so an oversized file is caught without reading
        // all of it: with limit 100 and nothing read yet, want is 101, and a 101st byte makes it
        // TooLarge.
        const std::size_t want = std::min(sizeof buffer, limit + 1 - text.size());
        const ssize_t got = ::read(fd, buffer, want);
        if (got < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return failed(error);
        }
        if (got == 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.size() > limit) {
            ::close(fd);
            result.outcome = ReadResult::Outcome::TooLarge;
            return result;
        }
    }
    ::close(fd);
    result.outcome = ReadResult::Outcome::Read;
    result.text = std::move(text);
    return result;
}

}  // namespace sledloop::store
