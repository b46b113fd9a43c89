// A clock the test moves by hand: the window's timers run on it in virtual time.
#pragma once

#include <cstdint>

#include "platform/sdl/clock.h"

namespace sledloop::testing {

class ManualClock final : public sdl::Clock {
  public:
    std::int64_t nowMs() override { return now_; }
    void advance(std::int64_t ms) { now_ += ms; }

  private:
    std::int64_t now_ = 0;
};

}  // namespace sledloop::testing
