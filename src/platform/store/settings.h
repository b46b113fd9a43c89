// The player's settings, kept in settings.txt of the configuration folder:
// sound on or off, whether the help has been seen, the window's zoom and
// fullscreen. Each change is written at once; a copy of the game running
// beside this one keeps the settings it changed, this one the ones it did.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/kept_file.h"

namespace sledloop::store {

class Settings {
  public:
    // Reads settings.txt in `folder` (none: nothing is kept). Complaints, one
    // line each, go to `log`, which must outlive the settings.
    Settings(std::optional<std::filesystem::path> folder, std::ostream& log);

    // No settings file was there: the game runs for this player the first time.
    bool firstRun() const { return file_.fresh(); }

    bool soundOn() const { return values().getBool("sound", true); }
    void setSoundOn(bool on);
    bool helpSeen() const { return values().getBool("help_seen", false); }
    void setHelpSeen(bool seen);
    // 0 when the player has not chosen one.
    int zoom() const { return values().getInt("zoom", 0, 1, 16); }
    void setZoom(int zoom);
    bool fullscreen() const { return values().getBool("fullscreen", false); }
    void setFullscreen(bool on);

  private:
    const KeyValueFile& values() const { return file_.values(); }
    void set(std::string_view key, std::string_view value);

    KeptFile file_;
    std::vector<std::string> changed_;  // the keys this copy set
};

}  // namespace sledloop::store
