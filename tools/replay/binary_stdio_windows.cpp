/*
 * Switches stdin, stdout and stderr to binary mode with _setmode, so bytes pass through unchanged.
 */
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "replay/binary_stdio.h"

namespace sledloop::replay {

void useBinaryStdio() {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

}  // namespace sledloop::replay
