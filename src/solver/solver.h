// The solver: from any moment of a running stage, a list of skill presses
// that clears it, found by running the rules themselves on copies of the
// state with ports that record nothing, so it never disagrees with the game.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/common/timer_scheduler.h"
#include "state/game_state.h"

namespace sledloop::solver {

// What the window's delivery needs of a sprite: a press reaches a santa only
// while its sprite is shown above the panel.
struct SpriteLook {
    bool shown = false;
    int top = 0;
    friend bool operator==(const SpriteLook&, const SpriteLook&) = default;
};

// Everything the rules and the window's delivery read at one moment.
struct Moment {
    GameState state;
    TimerScheduler timers;
    std::array<SpriteLook, kRosterSlots> sprites{};
};

// A moment from the state and the timers alone (the player's game): each
// sprite is taken to be where its santa stands, and a santa just released,
// whose sprite has not yet moved onto the field, is taken to be out of reach.
Moment momentOf(const GameState& state, const TimerScheduler& timers);

// One press: at game time `time` (once every tick due by then has fired),
// the santa in `slot` is given `skill`, its frame clicked first if needed.
struct Step {
    std::int64_t time = 0;
    int slot = 0;
    Skill skill = BRIDGE;
    friend bool operator==(const Step&, const Step&) = default;
};

enum class Verdict {
    Plan,      // the steps clear the stage
    NoPlan,    // proven: nothing the player can still do clears it
    NotFound,  // the budget ran out (or the search was cancelled) first
};

enum class Goal {
    First,     // the first plan found
    Earliest,  // then, given time, the plan that clears soonest
    Fewest,    // then, given time, the plan with the fewest presses
};

struct Options {
    std::chrono::milliseconds budget{1000};
    Goal goal = Goal::First;
    // Set by another thread to stop the search early; answers NotFound
    // unless a plan is already in hand.
    const std::atomic<bool>* cancel = nullptr;
};

struct Answer {
    Verdict verdict = Verdict::NotFound;
    std::vector<Step> steps;     // in time order
    std::int64_t clearTime = 0;  // game time of the clear, with a plan
    std::int64_t nodes = 0;      // moments the search stepped through
};

Answer solve(const Moment& from, const Options& options = {});

}  // namespace sledloop::solver
