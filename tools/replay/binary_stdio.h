// Standard input and output as bytes, on every system: Windows would turn
// each newline written into CR LF, and stop reading at a Ctrl-Z (one file a
// system: binary_stdio_posix.cpp, binary_stdio_windows.cpp).
#pragma once

namespace sledloop::replay {

void useBinaryStdio();

}  // namespace sledloop::replay
