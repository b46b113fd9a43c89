// The browser's sound prints nothing of its own.
#include "platform/sdl/audio/quiet_device.h"

namespace sledloop {

QuietDevice::QuietDevice() = default;
QuietDevice::~QuietDevice() = default;

}  // namespace sledloop
