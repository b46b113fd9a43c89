// Keeps the system's sound library quiet while the mixer opens its device:
// without a sound card, some print a screenful of their own before SDL gives
// up, and our one line says the same. One file a system.
#pragma once

namespace sledloop {

class QuietDevice {
  public:
    QuietDevice();
    ~QuietDevice();
    QuietDevice(const QuietDevice&) = delete;
    QuietDevice& operator=(const QuietDevice&) = delete;

  private:
    void* library_ = nullptr;
    void* setHandler_ = nullptr;
};

}  // namespace sledloop
