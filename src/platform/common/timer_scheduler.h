// Three interval timers driven by whatever clock the caller has: real
// milliseconds in the window, virtual ones in the replay tool and the tests.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "game/ports.h"

namespace sledloop {

class TimerScheduler {
  public:
    std::int64_t now() const { return now_; }
    int interval(TimerId timer) const { return timers_[index(timer)].interval; }
    bool running(TimerId timer) const { return interval(timer) > 0; }
    // When the timer's next tick falls due; meaningless while it is stopped.
    std::int64_t due(TimerId timer) const { return timers_[index(timer)].due; }

    // Restarts the timer: its next tick is due `ms` after now; 0 stops it.
    void setInterval(TimerId timer, int ms);

    // The earliest running timer due at or before `until` (ties: Timer1,
    // Timer2, Timer3). Moves now to its due time and schedules its next tick
    // one interval later. Returns nothing when no timer is due by `until`.
    std::optional<TimerId> popDue(std::int64_t until);

    // Moves now forward (never back) once no tick is due before `t`.
    void advanceTo(std::int64_t t);

    // The earliest due time of a running timer that has fallen a whole
    // interval or more behind `t`: time the game did not live through (the
    // machine slept, the process was stopped). Nothing when none has.
    std::optional<std::int64_t> missedBy(std::int64_t t) const;

    // When the next tick falls due, if any timer runs.
    std::optional<std::int64_t> nextDue() const;

    // Equal when every timer runs alike and is due alike, at the same now.
    friend bool operator==(const TimerScheduler&, const TimerScheduler&) = default;

  private:
    struct Slot {
        int interval = 0;
        std::int64_t due = 0;
        friend bool operator==(const Slot&, const Slot&) = default;
    };
    static constexpr int index(TimerId timer) { return static_cast<int>(timer); }

    std::array<Slot, kTimerCount> timers_{};
    std::int64_t now_ = 0;
};

}  // namespace sledloop
