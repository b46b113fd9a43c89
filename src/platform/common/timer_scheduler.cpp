/*
 * Keeps one slot per timer, each an interval and a next due time, with an interval of 0 meaning
 * stopped. Callers drain ticks with popDue up to a target time and then call advanceTo, so now
 * only moves forward and lands on each tick's due time as it is handed out.
 */
#include "platform/common/timer_scheduler.h"

namespace sledloop {

void TimerScheduler::setInterval(TimerId timer, int ms) {
    Slot& slot = timers_[index(timer)];
    // A negative interval is stored as 0, so it stops the timer rather than scheduling a tick in
    // the past.
    slot.interval = ms > 0 ? ms : 0;
    slot.due = now_ + slot.interval;
}

std::optional<std::int64_t> TimerScheduler::nextDue() const {
    std::optional<std::int64_t> best;
    for (const Slot& slot : timers_) {
        if (slot.interval > 0 && (!best || slot.due < *best)) best = slot.due;
    }
    return best;
}

std::optional<TimerId> TimerScheduler::popDue(std::int64_t until) {
    int best = -1;
    for (int i = 0; i < kTimerCount; ++i) {
        const Slot& slot = timers_[i];
        if (slot.interval <= 0 || slot.due > until) continue;
        if (best < 0 || slot.due < timers_[best].due)
            best = i;  // strict: ties keep the lower timer
    }
    if (best < 0) return std::nullopt;
    Slot& slot = timers_[best];
    if (slot.due > now_) now_ = slot.due;
    slot.due += slot.interval;
    return static_cast<TimerId>(best);
}

std::optional<std::int64_t> TimerScheduler::missedBy(std::int64_t t) const {
    std::optional<std::int64_t> earliest;
    for (const Slot& slot : timers_) {
        // Example: interval 100 due at 200 with t 300: 200 + 100 is not past 300, so 200 is
        // reported as the missed time.
        if (slot.interval <= 0 || slot.due + slot.interval > t) continue;
        if (!earliest || slot.due < *earliest) earliest = slot.due;
    }
    return earliest;
}

void TimerScheduler::advanceTo(std::int64_t t) {
    if (t > now_) now_ = t;
}

}  // namespace sledloop
