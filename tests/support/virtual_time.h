// Moving the window's hand-moved clock the way its loop would live through
// the same time.
#pragma once

#include <cstdint>

#include "platform/sdl/game_window.h"
#include "support/game_time.h"
#include "support/manual_clock.h"

namespace sledloop::testing {

// Delivers what is queued, then lets `ms` of game time pass for `game`, the
// window's game (passGameTime).
inline void runFor(sdl::GameWindow& window, const player::PlayerGame& game, ManualClock& clock,
                   std::int64_t ms) {
    window.pump();  // what was pushed happened before the clock moves on
    passGameTime(
        game, ms, [&clock] { return clock.nowMs(); },
        [&](std::int64_t real) {
            clock.advance(real);
            window.pump();
        });
}

}  // namespace sledloop::testing
