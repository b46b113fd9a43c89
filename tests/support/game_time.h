// Letting game time pass for a player's game on a hand-moved real clock.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/player/player_game.h"

namespace sledloop::testing {

// Lets `ms` of game time pass the way a front end's loop lives through it,
// waking at every due tick: one long jump would look like a machine back
// from sleep. Game time is real time unless the game is paused (then only
// the real clock moves, by `ms`) or fast-forwarded (then the real clock
// moves a third as far). `now()` reads the real clock; `step(d)` moves it on
// by `d` and has the game deliver what fell due. A game closed on the way
// takes no more.
template <typename Now, typename Step>
void passGameTime(const player::PlayerGame& game, std::int64_t ms, Now now, Step step) {
    if (game.paused()) {
        step(ms);
        return;
    }
    const std::int64_t until = game.timers().now() + ms;
    while (game.timers().now() < until && !game.closed() && !game.paused()) {
        const std::optional<std::int64_t> due = game.timers().nextDue();
        const std::int64_t to = due && *due > game.timers().now() && *due < until ? *due : until;
        const std::optional<std::int64_t> real = game.realMsUntil(to, now());
        if (!real) break;
        step(*real > 0 ? *real : 1);
    }
}

}  // namespace sledloop::testing
