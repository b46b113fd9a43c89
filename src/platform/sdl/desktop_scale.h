// How much the desktop enlarges what it shows, as the system says it: the
// zoom a player of a high-density screen expects before choosing one.
#pragma once

#include "platform/sdl/sdl_handles.h"

namespace sledloop::sdl {

// 1 at 96 dpi or where nothing says otherwise, 2 at 192 dpi or a scale of
// 2, and so on, for the screen `window` is on.
int desktopScale(SDL_Window* window);

// Whole scale from dots per inch: 96 is 1; from halfway up the next one.
constexpr int scaleOfDpi(double dpi) {
    if (!(dpi > 0) || dpi > 96.0 * 64) return 1;
    const int scale = static_cast<int>(dpi / 96 + 0.5);
    return scale < 1 ? 1 : scale;
}

}  // namespace sledloop::sdl
