// A plan in the replay language: the moment at the end of a script, the
// plan's presses written as the lines that follow it, and the check that a
// whole script clears its stage.
#pragma once

#include <string>
#include <string_view>

#include "platform/null/headless_game.h"
#include "solver/solver.h"

namespace sledloop::solver {

// The moment where a headless game stands, its sprites as its window has them.
Moment momentOf(const HeadlessGame& game);

// The plan as script lines ("wait N", "click FrameK", "press santa(K)") that,
// played after `from`, make the presses and wait until the clear.
std::string continuation(const Moment& from, const Answer& answer);

// Whether the whole script, played as the replay tool plays it, ends with the
// stage it was playing cleared.
bool clearsStage(std::string_view script);

}  // namespace sledloop::solver
