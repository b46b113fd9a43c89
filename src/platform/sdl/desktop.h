// What the window needs to know of the desktop it is shown on: how much room
// its screen leaves for windows, and how much the desktop enlarges things.
#pragma once

#include "platform/sdl/form_layout.h"
#include "platform/sdl/sdl_handles.h"

namespace sledloop::sdl {

class Desktop {
  public:
    virtual ~Desktop() = default;
    // The room a window's client area has on the screen `window` is on: the
    // screen without its panels and docks, less the window's own frame.
    virtual Box usableArea(SDL_Window* window) = 0;
    // 1 at 96 dpi or where nothing says otherwise, 2 at 192 dpi or a scale of 2.
    virtual int scale(SDL_Window* window) = 0;
};

// The desktop as SDL and the system tell it.
class SdlDesktop final : public Desktop {
  public:
    Box usableArea(SDL_Window* window) override;
    int scale(SDL_Window* window) override;
};

}  // namespace sledloop::sdl
