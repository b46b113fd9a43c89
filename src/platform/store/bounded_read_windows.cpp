/*
 * Reads a whole regular file into memory on Windows, refusing anything past `limit` bytes, with
 * the same outcomes as the POSIX reader. A folder is told apart before opening, and the handle's
 * type and attributes rule out pipes, devices and folders. The recorded size turns an oversized
 * file away early, and the read loop holds the limit again for a file that grows.
 */
#include <windows.h>

#include <algorithm>

#include "platform/store/system_files.h"
#include "platform/store/windows_reason.h"

namespace sledloop::store {

ReadResult readBounded(const std::filesystem::path& path, std::size_t limit) {
    ReadResult result;
    const auto failed = [&](DWORD error) {
        result.outcome = ReadResult::Outcome::Failed;
        result.reason = windowsReason(error);
        return result;
    };
    std::error_code ec;
    // CreateFileW cannot open a folder without backup semantics and would report a failure, so a
    // folder is named NotRegular first; an error from this check leaves the case to the open.
    if (std::filesystem::is_directory(path, ec)) {
        result.outcome = ReadResult::Outcome::NotRegular;
        return result;
    }
    // Sharing every access lets other programs keep writing, renaming or deleting the file while
    // it is read.
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return result;
        return failed(error);
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        CloseHandle(file);
        result.outcome = ReadResult::Outcome::NotRegular;
        return result;
    }
    const unsigned long long size =
        (static_cast<unsigned long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (size > limit) {
        CloseHandle(file);
        result.outcome = ReadResult::Outcome::TooLarge;
        return result;
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(size) + 1);
    char buffer[65536];
    for (;;) {
        // At most one byte past the limit; the chunk is never larger than the buffer, so the cast
        // to DWORD keeps its value.
        const DWORD want = static_cast<DWORD>(std::min(sizeof buffer, limit + 1 - text.size()));
        DWORD got = 0;
        if (!ReadFile(file, buffer, want, &got, nullptr)) {
            const DWORD error = GetLastError();
            CloseHandle(file);
            return failed(error);
        }
        if (got == 0) break;
        text.append(buffer, got);
        if (text.size() > limit) {
            CloseHandle(file);
            result.outcome = ReadResult::Outcome::TooLarge;
            return result;
        }
    }
    CloseHandle(file);
    result.outcome = ReadResult::Outcome::Read;
    result.text = std::move(text);
    return result;
}

}  // namespace sledloop::store
