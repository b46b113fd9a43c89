// What the tests of the window at any size share: a desktop of the test's
// own standing for the screen (SDL's offscreen driver makes it 1024 x 768),
// the settings of a player, and the window's size.
#pragma once

#include <fstream>
#include <memory>
#include <sstream>

#include "platform/sdl/desktop.h"
#include "platform/sdl/game_window.h"
#include "platform/store/settings.h"
#include "support/temp_folder.h"

namespace sledloop::sdl::testing {

class TestDesktop final : public Desktop {
  public:
    Box usableArea(SDL_Window*) override { return area; }
    int scale(SDL_Window*) override { return desktopScale; }

    Box area{0, 0, 3840, 2160};  // room for 3x
    int desktopScale = 1;
};

// The settings file of a player who has seen the help once (it would hold
// the first run's game), in a folder of the test's own.
class SettingsFolder {
  public:
    SettingsFolder() { std::ofstream(folder_.path() / "settings.txt") << "help_seen = yes\n"; }
    // The settings as a new run of the game reads them.
    store::Settings read() { return store::Settings(folder_.path(), log_); }
    std::unique_ptr<store::Settings> open() {
        return std::make_unique<store::Settings>(folder_.path(), log_);
    }

  private:
    sledloop::testing::TempFolder folder_{"zoom"};
    std::ostringstream log_;
};

inline GameWindow::WindowPixels windowSize(SDL_Window* window) {
    GameWindow::WindowPixels size;
    SDL_GetWindowSize(window, &size.width, &size.height);
    return size;
}

}  // namespace sledloop::sdl::testing
