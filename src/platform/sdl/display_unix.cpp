// The display on Linux: X11 or Wayland, as the environment announces them.
#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xproto.h>
#endif

#include <cstdlib>
#include <string_view>

#include "platform/sdl/display.h"
#include "platform/sdl/display_system.h"

namespace sledloop::sdl {

namespace {

std::string_view env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

#if defined(SDL_VIDEO_DRIVER_X11)
XErrorHandler defaultXErrorHandler = nullptr;

// SDL 2.26 wakes its own event wait by sending an event to the window over a
// second X connection. When that wakeup comes with the close request, the
// window may be gone before the server reads it, and the BadWindow would end
// the game with status 1 as it exits. That one error is harmless; every
// other one goes on to Xlib's handler.
int tolerateLateWakeup(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
    return defaultXErrorHandler ? defaultXErrorHandler(display, error) : 0;
}
#endif

}  // namespace

std::string systemVideoDrivers(std::string& error) {
    // Only the drivers whose display is announced: SDL's own list ends with
    // the headless ones, and a Wayland probe without a session prints noise
    // of its own.
    std::string drivers;
    if (!env("DISPLAY").empty()) drivers = "x11";
    if (!env("WAYLAND_DISPLAY").empty()) drivers += drivers.empty() ? "wayland" : ",wayland";
    if (drivers.empty()) error = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return drivers;
}

void prepareSystemVideo() {
#if defined(SDL_VIDEO_DRIVER_X11)
    // Before SDL's own handler, which hands errors on to the one it replaced.
    if (!defaultXErrorHandler) defaultXErrorHandler = XSetErrorHandler(tolerateLateWakeup);
#endif
}

std::string displayNamed() {
    return env("DISPLAY").empty() ? "" : " (DISPLAY=" + std::string(env("DISPLAY")) + ")";
}

void restrictWindowButtons(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    const Atom hintsAtom = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    if (hintsAtom == None) return;
    // flags, functions, decorations, input mode, status
    enum : unsigned long {
        FunctionsGiven = 1,
        DecorationsGiven = 2,
        FuncMove = 4,
        FuncClose = 32,
        DecorBorder = 2,
        DecorTitle = 8,
        DecorMenu = 16,
    };
    unsigned long hints[5] = {FunctionsGiven | DecorationsGiven, FuncMove | FuncClose,
                              DecorBorder | DecorTitle | DecorMenu, 0, 0};
    XChangeProperty(display, info.info.x11.window, hintsAtom, hintsAtom, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(hints), 5);
    XFlush(display);
#else
    (void)window;
#endif
}

}  // namespace sledloop::sdl
