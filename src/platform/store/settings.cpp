/*
 * Settings reads and writes its values through a KeptFile. It also records every key this copy has
 * set, so each write can merge those keys over what is currently on disk.
 */
#include "platform/store/settings.h"

#include <algorithm>

namespace sledloop::store {

Settings::Settings(std::optional<std::filesystem::path> folder, std::ostream& log)
    : file_(folder, "settings.txt", "settings are not kept", log) {}

void Settings::set(std::string_view key, std::string_view value) {
    // A key is recorded only once, so changed_ grows by one for each distinct key this copy sets.
    if (std::find(changed_.begin(), changed_.end(), key) == changed_.end())
        changed_.emplace_back(key);
    // Another copy's settings stay, but for the ones this copy changed.
    const auto merge = [this](KeyValueFile& ours, const KeyValueFile& disk) {
        // The merge starts from the disk's values and copies over only the keys in changed_ that
        // ours actually holds. Every other key keeps the disk's value.
        KeyValueFile merged = disk;
        for (const std::string& changed : changed_) {
            if (const std::optional<std::string> value = ours.get(changed))
                merged.set(changed, *value);
        }
        ours = std::move(merged);
    };
    file_.change(merge, [&](KeyValueFile& values) { values.set(key, value); });
}

void Settings::setSoundOn(bool on) {
    set("sound", on ? "yes" : "no");
}

void Settings::setHelpSeen(bool seen) {
    set("help_seen", seen ? "yes" : "no");
}

void Settings::setZoom(int zoom) {
    set("zoom", std::to_string(zoom));
}

void Settings::setFullscreen(bool on) {
    set("fullscreen", on ? "yes" : "no");
}

}  // namespace sledloop::store
