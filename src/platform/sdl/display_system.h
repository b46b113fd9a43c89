// What starting the video asks of each system (display_unix.cpp,
// display_windows.cpp); display.cpp does the rest, the same everywhere.
#pragma once

#include <string>

namespace sledloop::sdl {

// The video drivers to try, in SDL_VIDEODRIVER's form, when the player named
// none: those whose display the system has. Empty, with `error` set, when
// there is none.
std::string systemVideoDrivers(std::string& error);

// Just before SDL's video starts.
void prepareSystemVideo();

// Said after SDL's own reason when the video does not start.
std::string displayNamed();

}  // namespace sledloop::sdl
