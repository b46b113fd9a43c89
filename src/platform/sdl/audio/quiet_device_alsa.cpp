// ALSA, and only where SDL has loaded it.
#include <dlfcn.h>

#include "platform/sdl/audio/quiet_device.h"

namespace sledloop {

namespace {

using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetHandler = int (*)(Handler);

void ignore(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

QuietDevice::QuietDevice() : library_(dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD)) {
    if (library_ == nullptr) return;
    setHandler_ = dlsym(library_, "snd_lib_error_set_handler");
    if (setHandler_ != nullptr) reinterpret_cast<SetHandler>(setHandler_)(&ignore);
}

QuietDevice::~QuietDevice() {
    if (setHandler_ != nullptr)
        reinterpret_cast<SetHandler>(setHandler_)(nullptr);  // back to ALSA's own
    if (library_ != nullptr) dlclose(library_);
}

}  // namespace sledloop
