// The player's zoom and fullscreen: the keys that change them, the window
// sized to match, and the settings file that remembers them. The game keeps
// its one size; how its picture fills the window is the Screen's part.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/sdl/desktop.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/store/settings.h"

namespace sledloop::sdl {

enum class ZoomKey : std::uint8_t { In, Out, Reset, Fullscreen };

// Ctrl with + (or =, or the keypad's plus), - or 0 zoom; F11 and Alt+Enter
// toggle fullscreen. Nothing for any other key.
std::optional<ZoomKey> zoomKeyOf(const SDL_Keysym& key);

class WindowZoom {
  public:
    // Sizes the window, still hidden, for its first showing: at the zoom the
    // player chose, or the first time at the desktop's scale, never larger
    // than its screen holds; fullscreen if the player left it so. `settings`
    // may be null: then nothing is read or kept.
    WindowZoom(SDL_Window* window, Desktop& desktop, store::Settings* settings);

    // Takes the zoom and fullscreen keys, pressed or let go; true when the
    // event was one (even one refused at a limit), which goes no further:
    // Alt+Enter is not also Enter.
    bool handle(const SDL_Event& event);

    // The zoom the window is sized for (in fullscreen: once it ends).
    int zoom() const { return zoom_; }
    bool fullscreen() const;
    // The largest zoom whose window the screen holds now, at least 1.
    int largestZoom() const;

  private:
    void resize();
    void setZoom(int zoom);
    void toggleFullscreen();

    SDL_Window* window_;
    Desktop* desktop_;
    store::Settings* settings_;
    int zoom_ = 1;
};

}  // namespace sledloop::sdl
