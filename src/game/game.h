// The one context every handler works on: the window-wide variables, the
// window's operations and the two sound calls.
#pragma once

#include "game/ports.h"
#include "state/game_state.h"

namespace sledloop {

struct Game {
    GameState& state;
    WindowOps& window;
    SoundCalls& sound;
};

}  // namespace sledloop
