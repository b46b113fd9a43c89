/*
 * Holds a folder's lock on Windows: an exclusive lock on the first byte of a hidden ".lock" file
 * there, opened or created, kept until destruction. LockFileEx without LOCKFILE_FAIL_IMMEDIATELY
 * waits while another process holds it.
 */
#include <windows.h>

#include "platform/store/system_files.h"

namespace sledloop::store {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / ".lock";
    const HANDLE handle =
        CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_NORMAL | FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return;
    handle_ = reinterpret_cast<std::intptr_t>(handle);
    OVERLAPPED whole{};
    held_ = LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &whole) != 0;
}

FolderLock::~FolderLock() {
    // -1 means no file was opened; unlocking happens only if the lock was taken.
    if (handle_ == -1) return;
    const HANDLE handle = reinterpret_cast<HANDLE>(handle_);
    if (held_) {
        OVERLAPPED whole{};
        UnlockFileEx(handle, 0, 1, 0, &whole);
    }
    CloseHandle(handle);
}

}  // namespace sledloop::store
