// The display on Windows: always there, whatever the environment says (Wine
// sets DISPLAY for its own use).
#include <SDL_syswm.h>

#include "platform/sdl/display.h"
#include "platform/sdl/display_system.h"

namespace sledloop::sdl {

std::string systemVideoDrivers(std::string&) {
    return "windows";
}

// Pixels that are pixels, and each monitor's own DPI: the game zooms by
// whole steps itself rather than being stretched blurry by the system.
void prepareSystemVideo() {
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
}

std::string displayNamed() {
    return "";
}

void restrictWindowButtons(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WINDOWS) return;
    HWND handle = info.info.win.window;
    const LONG_PTR style = GetWindowLongPtrW(handle, GWL_STYLE);
    SetWindowLongPtrW(handle, GWL_STYLE, style & ~LONG_PTR{WS_MINIMIZEBOX | WS_MAXIMIZEBOX});
    // The frame is drawn anew only when told.
    SetWindowPos(handle, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

}  // namespace sledloop::sdl
