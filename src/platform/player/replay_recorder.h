// Writes the events the window delivers to the rules as a script of the
// replay tool, with `wait` in game time. Ticks are not written: the waits
// bring them, on the replay tool's virtual clock, exactly where the window's
// timers brought them.
#pragma once

#include <cstdint>
#include <string>

#include "game/event.h"

namespace sledloop::player {

class ReplayRecorder {
  public:
    // An event delivered at game time `now`.
    void note(const Event& event, std::int64_t now);
    // The script so far, with a last wait that brings it to game time `now`.
    std::string scriptUntil(std::int64_t now) const;

  private:
    std::string script_;
    std::int64_t last_ = 0;
};

}  // namespace sledloop::player
