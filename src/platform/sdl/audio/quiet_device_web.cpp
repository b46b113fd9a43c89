// The browser's sound prints nothing of its own: there is no library to quiet.
#include "platform/sdl/audio/quiet_device.h"

namespace sledloop {

QuietDevice::QuietDevice() {
    (void)library_;
    (void)setHandler_;
}
QuietDevice::~QuietDevice() = default;

}  // namespace sledloop
