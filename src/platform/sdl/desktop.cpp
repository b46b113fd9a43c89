/*
 * SdlDesktop answers Desktop from SDL: the display's usable bounds less the window's border sizes,
 * and the scale from desktopScale.
 */
#include "platform/sdl/desktop.h"

#include "platform/sdl/desktop_scale.h"

namespace sledloop::sdl {

Box SdlDesktop::usableArea(SDL_Window* window) {
    const int display = SDL_GetWindowDisplayIndex(window);
    SDL_Rect usable{0, 0, kClient.w, kClient.h};
    // Without the window's display or its usable bounds, the answer is kClient itself.
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0) return kClient;
    // Known only once the window manager has framed the window; none before.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0)
        top = left = bottom = right = 0;
    return {usable.x + left, usable.y + top, usable.w - left - right, usable.h - top - bottom};
}

int SdlDesktop::scale(SDL_Window* window) {
    return desktopScale(window);
}

}  // namespace sledloop::sdl
