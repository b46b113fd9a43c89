// The player's settings, kept in settings.txt of the configuration folder:
// sound on or off, whether the help has been seen, the window's zoom and
// fullscreen. Each change is written at once.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/store/key_value_file.h"

namespace sledloop::store {

class Settings {
  public:
    // Reads settings.txt in `folder` (none: nothing is kept). Complaints, one
    // line each, go to `log`, which must outlive the settings.
    Settings(std::optional<std::filesystem::path> folder, std::ostream& log);

    // No settings file was there: the game runs for this player the first time.
    bool firstRun() const { return firstRun_; }

    bool soundOn() const { return file_.getBool("sound", true); }
    void setSoundOn(bool on);
    bool helpSeen() const { return file_.getBool("help_seen", false); }
    void setHelpSeen(bool seen);
    // 0 when the player has not chosen one.
    int zoom() const { return file_.getInt("zoom", 0, 1, 16); }
    void setZoom(int zoom);
    bool fullscreen() const { return file_.getBool("fullscreen", false); }
    void setFullscreen(bool on);

    const std::optional<std::filesystem::path>& path() const { return path_; }

  private:
    void save();

    std::optional<std::filesystem::path> path_;
    std::ostream& log_;
    KeyValueFile file_;
    bool firstRun_ = true;
    bool saidCannotSave_ = false;
};

}  // namespace sledloop::store
