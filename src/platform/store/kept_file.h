// A player's file the game keeps as it goes: read once, written through at
// every change. Complaints, one line each and each only once, go to a log;
// an unwritable folder costs the records, never the game.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/store/key_value_file.h"

namespace sledloop::store {

class KeptFile {
  public:
    // `name` in `folder` (none: nothing is kept); `notKept` begins the
    // complaint when it cannot be written ("settings are not kept"). `log`
    // must outlive the file.
    KeptFile(const std::optional<std::filesystem::path>& folder, const char* name,
             const char* notKept, std::ostream& log);

    // No file was there.
    bool fresh() const { return fresh_; }
    KeyValueFile& values() { return values_; }
    const KeyValueFile& values() const { return values_; }
    // Writes the values; says once when it cannot.
    void save();

  private:
    std::optional<std::filesystem::path> path_;
    const char* notKept_;
    std::ostream& log_;
    KeyValueFile values_;
    bool fresh_ = true;
    bool saidCannotSave_ = false;
};

// The time now in UTC, written with strftime's `format`.
std::string utcNow(const char* format);

}  // namespace sledloop::store
