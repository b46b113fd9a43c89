#include "platform/store/settings.h"

#include <ostream>

namespace sledloop::store {

Settings::Settings(std::optional<std::filesystem::path> folder, std::ostream& log) : log_(log) {
    if (!folder) return;
    path_ = *folder / "settings.txt";
    KeyValueFile::Found found = KeyValueFile::Found::Nothing;
    std::string complaint;
    file_ = KeyValueFile::load(*path_, &found, &complaint);
    if (!complaint.empty()) log_ << "sledloop: " << complaint << '\n';
    firstRun_ = found == KeyValueFile::Found::Nothing;
}

void Settings::setSoundOn(bool on) {
    file_.setBool("sound", on);
    save();
}

void Settings::setHelpSeen(bool seen) {
    file_.setBool("help_seen", seen);
    save();
}

void Settings::setZoom(int zoom) {
    file_.setInt("zoom", zoom);
    save();
}

void Settings::setFullscreen(bool on) {
    file_.setBool("fullscreen", on);
    save();
}

// An unwritable folder costs the player the setting, never the game: one
// line says so, the first time.
void Settings::save() {
    if (!path_) return;
    std::string error;
    if (file_.save(*path_, error) || saidCannotSave_) return;
    saidCannotSave_ = true;
    log_ << "sledloop: settings are not kept: " << error << '\n';
}

}  // namespace sledloop::store
