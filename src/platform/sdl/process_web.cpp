// The game's process in a browser: the page's console is its standard error.
#include <cstdio>

#include "platform/sdl/process.h"

namespace sledloop::sdl {

void reportStartFailure(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
}

void releaseSystemLibraries() {}

}  // namespace sledloop::sdl
