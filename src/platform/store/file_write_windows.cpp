/*
 * Windows side of the file calls: creating a new file, writing all of it and flushing it to disk,
 * renaming over a name or only onto a free one, and the process's id. Every failure leaves the
 * system's message, through windowsReason, in `reason`.
 */
#include <windows.h>

#include "platform/store/system_files.h"
#include "platform/store/windows_reason.h"

namespace sledloop::store {

namespace fs = std::filesystem;

bool writeNewFile(const fs::path& path, std::string_view text, std::string& reason, bool& exists) {
    exists = false;
    // CREATE_NEW fails on any name already there, a link included.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // Either code means the name was taken, which `exists` tells apart from other failures.
        exists = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
        reason = windowsReason(error);
        return false;
    }
    const char* at = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        // WriteFile takes a DWORD count, so a larger text goes in pieces of at most 2^30 bytes; a
        // short write just loops with the rest.
        const DWORD chunk = left > 0x40000000 ? 0x40000000 : static_cast<DWORD>(left);
        DWORD wrote = 0;
        if (!WriteFile(file, at, chunk, &wrote, nullptr)) {
            reason = windowsReason(GetLastError());
            CloseHandle(file);
            return false;
        }
        at += wrote;
        left -= wrote;
    }
    // What is reported as written is on the disk, not only in the system's cache.
    if (!FlushFileBuffers(file)) {
        reason = windowsReason(GetLastError());
        CloseHandle(file);
        return false;
    }
    CloseHandle(file);
    return true;
}

bool replaceFile(const fs::path& from, const fs::path& to, std::string& reason) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    reason = windowsReason(GetLastError());
    return false;
}

Moved renameNoReplace(const fs::path& from, const fs::path& to, std::string& reason) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) return Moved::Done;
    const DWORD error = GetLastError();
    // Without MOVEFILE_REPLACE_EXISTING the move fails on a name already there, and that is
    // reported as Taken rather than as a failure.
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) return Moved::Taken;
    reason = windowsReason(error);
    return Moved::Failed;
}

std::uint64_t processId() {
    return GetCurrentProcessId();
}

}  // namespace sledloop::store
