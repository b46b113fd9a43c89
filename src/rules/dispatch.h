// The rules' front door: one window event handed to its handler. A platform
// (the real window, the replay tool) calls it one event at a time.
#pragma once

#include "game/event.h"
#include "game/game.h"

namespace sledloop {

// `state` and `wait` are no window events and change nothing here.
void dispatch(Game& game, const Event& event);

}  // namespace sledloop
