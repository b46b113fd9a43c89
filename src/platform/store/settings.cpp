#include "platform/store/settings.h"

namespace sledloop::store {

Settings::Settings(std::optional<std::filesystem::path> folder, std::ostream& log)
    : file_(folder, "settings.txt", "settings are not kept", log) {}

void Settings::setSoundOn(bool on) {
    file_.values().setBool("sound", on);
    file_.save();
}

void Settings::setHelpSeen(bool seen) {
    file_.values().setBool("help_seen", seen);
    file_.save();
}

void Settings::setZoom(int zoom) {
    file_.values().setInt("zoom", zoom);
    file_.save();
}

void Settings::setFullscreen(bool on) {
    file_.values().setBool("fullscreen", on);
    file_.save();
}

}  // namespace sledloop::store
