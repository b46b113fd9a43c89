// The display in a browser: the page's canvas, always there.
#include "platform/sdl/display.h"
#include "platform/sdl/display_system.h"

namespace sledloop::sdl {

std::string systemVideoDrivers(std::string&) {
    return "emscripten";
}

void prepareSystemVideo() {}

std::string displayNamed() {
    return "";
}

// The canvas has no buttons of its own.
void restrictWindowButtons(SDL_Window*) {}

}  // namespace sledloop::sdl
