// Windows' sound libraries print nothing of their own.
#include "platform/sdl/audio/quiet_device.h"

namespace sledloop {

QuietDevice::QuietDevice() = default;
QuietDevice::~QuietDevice() = default;

}  // namespace sledloop
