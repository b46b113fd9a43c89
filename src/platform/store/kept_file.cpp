#include "platform/store/kept_file.h"

#include <chrono>
#include <ctime>
#include <ostream>

namespace sledloop::store {

KeptFile::KeptFile(const std::optional<std::filesystem::path>& folder, const char* name,
                   const char* notKept, std::ostream& log)
    : notKept_(notKept), log_(log) {
    if (!folder) return;
    path_ = *folder / name;
    KeyValueFile::Found found = KeyValueFile::Found::Nothing;
    std::string complaint;
    values_ = KeyValueFile::load(*path_, &found, &complaint);
    if (!complaint.empty()) log_ << "sledloop: " << complaint << '\n';
    fresh_ = found == KeyValueFile::Found::Nothing;
}

void KeptFile::save() {
    if (!path_) return;
    std::string error;
    if (values_.save(*path_, error) || saidCannotSave_) return;
    saidCannotSave_ = true;
    log_ << "sledloop: " << notKept_ << ": " << error << '\n';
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
    const std::size_t length = std::strftime(text, sizeof text, format, &utc);
    return {text, length};
}

}  // namespace sledloop::store
