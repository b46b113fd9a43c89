#include <dlfcn.h>

#include <cstdio>

#include "platform/sdl/process.h"

namespace sledloop::sdl {

void reportStartFailure(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
}

// SDL leaves libdbus's global state to the program, since a library cannot
// know whether it is the last user in the process. The game is the program
// and, once SDL has quit, the last user.
void releaseSystemLibraries() {
    void* dbus = dlopen("libdbus-1.so.3", RTLD_LAZY | RTLD_NOLOAD);
    if (!dbus) return;
    if (auto shutdown = reinterpret_cast<void (*)()>(dlsym(dbus, "dbus_shutdown"))) shutdown();
    dlclose(dbus);
}

}  // namespace sledloop::sdl
