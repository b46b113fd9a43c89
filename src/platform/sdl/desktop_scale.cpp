#include "platform/sdl/desktop_scale.h"

#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#endif

#include <cstdlib>
#include <cstring>

namespace sledloop::sdl {

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// GDK_SCALE is what the player set for every program of the session: a
// whole number, as GTK reads it. Anything else says nothing.
int gdkScale() {
    const char* value = std::getenv("GDK_SCALE");
    if (!value || !*value) return 0;
    char* end = nullptr;
    const long scale = std::strtol(value, &end, 10);
    return *end == '\0' && scale >= 1 && scale <= 64 ? static_cast<int>(scale) : 0;
}

// Xft.dpi from the resources of the display SDL opened, which the desktop
// sets to 192 at a scale of 2.
double xftDpi(Display* display) {
    const char* resources = XResourceManagerString(display);
    if (!resources) return 0;
    XrmInitialize();
    XrmDatabase database = XrmGetStringDatabase(resources);
    if (!database) return 0;
    char* type = nullptr;
    XrmValue value{};
    double dpi = 0;
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr && type &&
        std::strcmp(type, "String") == 0)
        dpi = std::strtod(value.addr, nullptr);
    XrmDestroyDatabase(database);
    return dpi;
}
#endif

}  // namespace

int desktopScale(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info)) return 1;
    switch (info.subsystem) {
#if defined(SDL_VIDEO_DRIVER_X11)
        case SDL_SYSWM_X11:
            if (const int scale = gdkScale()) return scale;
            return scaleOfDpi(xftDpi(info.info.x11.display));
#endif
#if defined(SDL_VIDEO_DRIVER_WINDOWS)
        case SDL_SYSWM_WINDOWS: {
            // The process is aware of each monitor's DPI (see startVideo), so
            // this is the monitor's own, as the player set it.
            float dpi = 0;
            if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr) != 0)
                return 1;
            return scaleOfDpi(dpi);
        }
#endif
        default:
            // Under Wayland the compositor enlarges a window that does not
            // draw at the output's density by the output's scale itself: a
            // zoom of ours on top would enlarge it twice.
            return 1;
    }
}

}  // namespace sledloop::sdl
