#pragma once

#include "platform/null/headless_game.h"
#include "platform/null/script_runner.h"

namespace sledloop::fuzz {

// Aborts, with the reason on standard error, when the game's variables or
// the stock labels the window shows are out of order.
void checkInvariants(const HeadlessGame& game);

}  // namespace sledloop::fuzz
