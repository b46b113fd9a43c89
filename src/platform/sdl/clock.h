// Where the window's timers take their milliseconds from: SDL's clock in the
// game, a hand-moved one in the tests and the benchmarks.
#pragma once

#include <cstdint>

namespace sledloop::sdl {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::int64_t nowMs() = 0;
};

class SdlClock final : public Clock {
  public:
    std::int64_t nowMs() override;
};

}  // namespace sledloop::sdl
