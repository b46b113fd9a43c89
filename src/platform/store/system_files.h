// The few file operations the player's files need beyond what the standard
// library gives: reading that never blocks and never reads without bound,
// creating a file exclusively and never through a link, renames flushed to
// disk, a rename that never replaces, and an advisory lock of a folder.
// Each concern has a POSIX and a Windows source (*_unix.cpp, *_windows.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace sledloop::store {

// What readBounded() found.
struct ReadResult {
    enum class Outcome {
        Read,        // `text` holds the whole file
        Missing,     // no such file (or a link to none)
        NotRegular,  // a folder, a FIFO, a device: not opened for reading
        TooLarge,    // longer than the limit; nothing kept
        Failed,      // the system refused: `reason` says why
    };
    Outcome outcome = Outcome::Missing;
    std::string text;
    std::string reason;
};

// No replay script is longer: anything beyond is not one.
inline constexpr std::size_t kMaxScriptBytes = std::size_t{16} << 20;

// Reads a regular file whole, following links, up to `limit` bytes. Never
// blocks on a FIFO and never reads more than `limit` + 1 bytes.
ReadResult readBounded(const std::filesystem::path& path, std::size_t limit);

// Creates `path`, which must not exist (not even as a link), writes `text`
// and flushes it to disk. False with the system's reason when it cannot;
// `exists` tells a name already taken from other failures.
bool writeNewFile(const std::filesystem::path& path, std::string_view text, std::string& reason,
                  bool& exists);

// Renames `from` over `to` and flushes the folder, so that after a power cut
// `to` holds either the old or the new content.
bool replaceFile(const std::filesystem::path& from, const std::filesystem::path& to,
                 std::string& reason);

// Renames `from` to `to` unless `to` exists.
enum class Moved { Done, Taken, Failed };
Moved renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to,
                      std::string& reason);

// This process's id, for names no other writer uses.
std::uint64_t processId();

// An advisory lock of a folder, through its ".lock" file, held while the
// object lives. Copies of the game that write in the folder take it, so
// their writes never interleave. Best effort: where the file cannot be made
// or locked (an unwritable folder, a file system without locks) it is simply
// not held, and the write that follows says what is wrong.
class FolderLock {
  public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return held_; }

  private:
    std::intptr_t handle_ = -1;
    bool held_ = false;
};

}  // namespace sledloop::store
