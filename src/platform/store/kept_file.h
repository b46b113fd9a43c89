// A player's file the game keeps as it goes: read once, written through at
// every change. Any number of copies of the game may keep the same file: a
// change is made under the folder's lock, on top of what the others wrote
// meanwhile. Complaints, one line each and each only once, go to a log; an
// unwritable folder costs the records, never the game.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/store/key_value_file.h"

namespace sledloop::store {

class KeptFile {
  public:
    // `name` in `folder` (none: nothing is kept, and the log says so once);
    // `notKept` begins the complaint when it cannot be written ("settings
    // are not kept"). `log` must outlive the file.
    KeptFile(const std::optional<std::filesystem::path>& folder, const char* name,
             const char* notKept, std::ostream& log);

    // No file was there.
    bool fresh() const { return fresh_; }
    const KeyValueFile& values() const { return values_; }

    // Folds what another copy wrote (`disk`) into this copy's values (`ours`).
    using Merge = std::function<void(KeyValueFile& ours, const KeyValueFile& disk)>;
    using Edit = std::function<void(KeyValueFile& values)>;
    // Under the folder's lock: reads the file again and merges it in, applies
    // `edit` and writes the values. Without a file, only applies `edit`.
    void change(const Merge& merge, const Edit& edit);

  private:
    void say(const std::string& complaint);

    std::optional<std::filesystem::path> folder_;
    std::optional<std::filesystem::path> path_;
    const char* notKept_;
    std::ostream& log_;
    KeyValueFile values_;
    bool fresh_ = true;
    bool leftAlone_ = false;  // not a regular file: never written over
    bool saidCannotSave_ = false;
};

// The time now in UTC, written with strftime's `format`.
std::string utcNow(const char* format);

}  // namespace sledloop::store
