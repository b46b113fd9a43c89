// The game's process, as each system has it (process_unix.cpp,
// process_windows.cpp).
#pragma once

#include <string>

namespace sledloop::sdl {

// Says why the game cannot start: one line on standard error, and where a
// player would never see that (a Windows program has no console), in a
// message box too.
void reportStartFailure(const std::string& line);

// Lets go of what the system's libraries keep for the whole process, once
// SDL has quit.
void releaseSystemLibraries();

}  // namespace sledloop::sdl
