/*
 * Keeps one player's key-value file in step with the disk. The constructor loads it once under the
 * folder's lock and notes whether it was fresh or is to be left alone. Each change() takes the
 * lock again, rereads the file, merges it in, edits and saves, so copies of the game sharing the
 * folder build on each other's writes.
 */
#include "platform/store/kept_file.h"

#include <chrono>
#include <ctime>
#include <ostream>

#include "platform/store/safe_write.h"
#include "platform/store/system_files.h"

namespace sledloop::store {

KeptFile::KeptFile(const std::optional<std::filesystem::path>& folder, const char* name,
                   const char* notKept, std::ostream& log)
    : folder_(folder), notKept_(notKept), log_(log) {
    if (!folder) {
        log_ << "sledloop: " << notKept_ << ": no home folder\n";
        saidCannotSave_ = true;
        return;
    }
    path_ = *folder / name;
    const FolderLock lock(*folder);
    // With the lock held no other copy is writing: any temporary is a crash's.
    if (lock.held()) removeStaleTemporaries(followLinks(*path_).parent_path());
    KeyValueFile::Found found = KeyValueFile::Found::Nothing;
    std::string complaint;
    values_ = KeyValueFile::load(*path_, &found, &complaint);
    fresh_ = found == KeyValueFile::Found::Nothing;
    leftAlone_ = found == KeyValueFile::Found::LeftAlone;
    if (leftAlone_) {
        say(std::string(notKept_) + ": " + complaint);
        saidCannotSave_ = true;
    } else if (!complaint.empty()) {
        say(complaint);
    }
}

void KeptFile::say(const std::string& complaint) {
    log_ << "sledloop: " << complaint << '\n';
}

void KeptFile::change(const Merge& merge, const Edit& edit) {
    // No folder, or a file never to be written over: changes live only in memory.
    if (!path_ || leftAlone_) {
        edit(values_);
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(*folder_, ec);  // a failure is said by the write
    const FolderLock lock(*folder_);
    KeyValueFile::Found found = KeyValueFile::Found::Nothing;
    std::string complaint;
    const KeyValueFile disk = KeyValueFile::load(*path_, &found, &complaint);
    if (!complaint.empty() && found != KeyValueFile::Found::LeftAlone) say(complaint);
    // Only a file read and understood is merged; after a set-aside, or with no file, this copy's
    // values are written as they are.
    if (found == KeyValueFile::Found::Read && merge) merge(values_, disk);
    edit(values_);
    if (found == KeyValueFile::Found::LeftAlone) {
        leftAlone_ = true;
        if (!saidCannotSave_) say(std::string(notKept_) + ": " + complaint);
        saidCannotSave_ = true;
        return;
    }
    std::string error;
    // A failed save is said only the first time; later ones stay quiet.
    if (values_.save(*path_, error) || saidCannotSave_) return;
    saidCannotSave_ = true;
    say(std::string(notKept_) + ": " + error);
}

std::string utcNow(const char* format) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
#if defined(_WIN32)
    gmtime_s(&utc, &now);
#else
    gmtime_r(&now, &utc);
#endif
    char text[64];
    // strftime gives 0 when the text does not fit in 64 bytes, and the result is then empty.
    const std::size_t length = std::strftime(text, sizeof text, format, &utc);
    return {text, length};
}

}  // namespace sledloop::store
