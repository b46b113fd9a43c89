// Which events the window hands to the rules. The real window, the replay
// tool and the tests all ask these, so that they deliver alike.
#pragma once

#include <utility>

#include "game/event.h"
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

// Whether the window hands `event` to the rules now: a press or a hover only
// on a sprite that takes the mouse, a tick only while its timer runs, the
// stage choice only at rest. `sprite(k)` gives sprite k's {shown, Top}.
template <typename Sprite>
bool windowDelivers(const Event& event, const TimerScheduler& timers, Sprite sprite) {
    const int arg = static_cast<int>(event.arg);
    switch (event.kind) {
        case EventKind::Press:
        case EventKind::Hover: {
            if (!inRoster(arg)) return false;
            const std::pair<bool, int> look = sprite(arg);
            return spriteTakesMouse(look.first, look.second);
        }
        case EventKind::Stage:
            return atRest(timers);
        case EventKind::Tick:
            return arg >= 1 && arg <= kTimerCount && timers.running(static_cast<TimerId>(arg - 1));
        default:
            return true;
    }
}

}  // namespace sledloop
