// Moving the window's hand-moved clock the way its loop would live through
// the same time.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/sdl/game_window.h"
#include "support/manual_clock.h"

namespace sledloop::testing {

// Delivers what is queued, then lets `ms` of game time pass, waking at every
// due tick: one long jump would look like a machine back from sleep. Game
// time is real time unless the game is paused (then only the real clock
// moves, by `ms`) or fast-forwarded (then the real clock moves a third as
// far). A window closed on the way delivers no more.
inline void runFor(sdl::GameWindow& window, ManualClock& clock, std::int64_t ms) {
    window.pump();  // what was pushed happened before the clock moves on
    if (window.paused()) {
        clock.advance(ms);
        window.pump();
        return;
    }
    const std::int64_t until = window.timers().now() + ms;
    while (window.timers().now() < until && !window.closed() && !window.paused()) {
        const std::optional<std::int64_t> due = window.timers().nextDue();
        const std::int64_t to = due && *due > window.timers().now() && *due < until ? *due : until;
        const std::optional<std::int64_t> real = window.realMsUntil(to);
        if (!real) break;
        clock.advance(*real > 0 ? *real : 1);
        window.pump();
    }
}

}  // namespace sledloop::testing
