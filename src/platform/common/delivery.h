// Which events the window hands to the rules. The real window, the replay
// tool and the tests all ask these, so that they deliver alike.
#pragma once

#include "game/ports.h"
#include "platform/common/timer_scheduler.h"
#include "platform/common/window_layout.h"

namespace sledloop {

// A sprite takes the mouse only while it is shown and above the HUD panel,
// which covers everything below the field.
constexpr bool spriteTakesMouse(bool shown, int top) {
    return shown && top < kFieldHeight;
}

// At rest no timer runs: before the first START, after a clear or a loss.
inline bool atRest(const TimerScheduler& timers) {
    for (int t = 0; t < kTimerCount; ++t) {
        if (timers.running(static_cast<TimerId>(t))) return false;
    }
    return true;
}

}  // namespace sledloop
