// POSIX has no text mode: its streams are bytes already.
#include "replay/binary_stdio.h"

namespace sledloop::replay {

void useBinaryStdio() {}

}  // namespace sledloop::replay
