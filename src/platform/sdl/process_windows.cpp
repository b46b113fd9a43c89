#include <SDL.h>

#include <cstdio>

#include "platform/sdl/process.h"

namespace sledloop::sdl {

// The game is a windowed program: standard error goes somewhere only when
// whoever started it asked for it.
void reportStartFailure(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "sledloop", line.c_str(), nullptr);
}

void releaseSystemLibraries() {}

}  // namespace sledloop::sdl
