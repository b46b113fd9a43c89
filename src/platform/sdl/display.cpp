/*
 * startVideo picks the video drivers, starts SDL's video and refuses a headless driver the player
 * did not ask for. When SDL_VIDEODRIVER is unset, the system's list goes in as a hint for this
 * start only and is reset afterwards. Driver names compare without regard to case.
 */
#include "platform/sdl/display.h"

#include <cstdlib>
#include <string_view>

#include "platform/sdl/display_system.h"

namespace sledloop::sdl {

namespace {

std::string_view env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (SDL_tolower(static_cast<unsigned char>(a[i])) !=
            SDL_tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// SDL_VIDEODRIVER may list several drivers, separated by commas.
bool named(std::string_view list, std::string_view driver) {
    // Example: list "x11,Offscreen" matches driver "offscreen" on its second entry.
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        if (sameName(list.substr(0, comma), driver)) return true;
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return false;
}

bool isHeadless(std::string_view driver) {
    return sameName(driver, "offscreen") || sameName(driver, "dummy");
}

}  // namespace

bool startVideo(std::string& error) {
    const std::string_view requested = env("SDL_VIDEODRIVER");
    if (requested.empty()) {
        const std::string drivers = systemVideoDrivers(error);
        if (drivers.empty()) return false;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    prepareSystemVideo();
    const int failed = SDL_InitSubSystem(SDL_INIT_VIDEO);
    // Cleared whether or not the start succeeded, so the hint does not outlive this call.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (failed != 0) {
        // The system's part adds which display was tried.
        error = SDL_GetError() + displayNamed();
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    // A headless driver passes only if SDL_VIDEODRIVER named it; on refusal the subsystem is shut
    // down again.
    if (!driver || (isHeadless(driver) && !named(requested, driver))) {
        error = std::string("no display (only SDL's ") + (driver ? driver : "unknown") +
                " video driver answered)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

}  // namespace sledloop::sdl
