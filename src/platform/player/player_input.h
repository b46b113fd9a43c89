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
    // Taking back moments of the running stage (or of the stage just lost):
    StepBack,       // one movement tick back, and paused
    Undo,           // back to just before the last skill given, and paused
    RewindHold,     // back one movement tick after another until released
    RewindRelease,  // and paused where it stands
    // At rest: the best clear of the stage shown, played in the window.
    Watch,
    EndWatch,  // any key that means nothing while watching
};

// One thing the player did: an event of the window or a command.
using PlayerInput = std::variant<Event, PlayerCommand>;

}  // namespace sledloop::player
