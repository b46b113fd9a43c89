// What the player does, as values: an event of the window for the rules, or
// a command for the player's game around them.
#pragma once

#include <cstdint>
#include <variant>

#include "game/event.h"

namespace sledloop::player {

// What the player's keys ask beside the game's own events.
enum class PlayerCommand : std::uint8_t {
    Pause,        // pause or resume
    Minimized,    // pause, and stay paused when the window comes back
    FastForward,  // on or off
    Step,         // while paused: the next due tick
    Sound,        // on or off
    Help,         // show the help
    CloseHelp,
    StageDown,  // the stage choice, at rest
    StageUp,
};

// One thing the player did: an event of the window or a command.
using PlayerInput = std::variant<Event, PlayerCommand>;

}  // namespace sledloop::player
