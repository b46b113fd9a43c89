// The interval timers on a clock of the caller's.
#include <gtest/gtest.h>

#include "platform/common/timer_scheduler.h"

namespace sledloop {
namespace {

// Pops every timer due at or before until and records the clock at each pop with the timer's
// number counted from 1. It then moves the clock to until, so the next call starts there even if
// nothing fired.
std::vector<std::pair<std::int64_t, int>> run(TimerScheduler& s, std::int64_t until) {
    std::vector<std::pair<std::int64_t, int>> ticks;
    while (auto t = s.popDue(until))
        ticks.emplace_back(s.now(), static_cast<int>(*t) + 1);
    s.advanceTo(until);
    return ticks;
}

TEST(TimerScheduler, EqualDueTimesFireInTimerOrder) {
    TimerScheduler s;
    s.setInterval(TimerId::Timer3, 500);
    s.setInterval(TimerId::Timer2, 500);
    s.setInterval(TimerId::Timer1, 1000);
    using Ticks = std::vector<std::pair<std::int64_t, int>>;
    // Set in reverse order, yet at 500 Timer2 fires before Timer3: among equal due times, the
    // timer's own order decides, not the order of setting.
    EXPECT_EQ(run(s, 1000), (Ticks{{500, 2}, {500, 3}, {1000, 1}, {1000, 2}, {1000, 3}}));
    EXPECT_EQ(s.now(), 1000);
}

TEST(TimerScheduler, SettingAnIntervalRestartsFromNow) {
    TimerScheduler s;
    s.setInterval(TimerId::Timer1, 1000);
    run(s, 700);
    s.setInterval(TimerId::Timer1, 1000);  // the same value still restarts it
    using Ticks = std::vector<std::pair<std::int64_t, int>>;
    // Restarted at 700, the next tick is due at 1700, not 1000.
    EXPECT_EQ(run(s, 2000), (Ticks{{1700, 1}}));
    // An interval of 0 stops the timer; no due time remains.
    s.setInterval(TimerId::Timer1, 0);
    EXPECT_EQ(run(s, 100000), Ticks{});
    EXPECT_FALSE(s.nextDue().has_value());
    EXPECT_EQ(s.now(), 100000);
}

TEST(TimerScheduler, NoDriftOverLongRuns) {
    TimerScheduler s;
    s.setInterval(TimerId::Timer2, 300);
    const auto ticks = run(s, 3'000'000);
    // 3,000,000 / 300 gives exactly 10000 ticks with no drift: the last falls at 3,000,000 and the
    // next is due at 3,000,300.
    ASSERT_EQ(ticks.size(), 10000u);
    EXPECT_EQ(ticks.back().first, 3'000'000);
    EXPECT_EQ(s.nextDue(), 3'000'300);
}

// A timer a whole interval or more behind marks time the game did not live
// through; a little late is only late.
TEST(TimerScheduler, MissedTimeIsTheEarliestTimerAWholeIntervalBehind) {
    TimerScheduler s;
    EXPECT_EQ(s.missedBy(1'000'000), std::nullopt) << "no timer runs";
    s.setInterval(TimerId::Timer1, 1000);
    s.setInterval(TimerId::Timer2, 300);
    s.setInterval(TimerId::Timer3, 2000);
    EXPECT_EQ(s.missedBy(299), std::nullopt);
    EXPECT_EQ(s.missedBy(599), std::nullopt) << "Timer2 is late, by less than its interval";
    // missedBy reports the due time of the earliest timer at least one interval behind. Timer2,
    // due at 300, is exactly 300 behind at 600.
    EXPECT_EQ(s.missedBy(600), 300);
    EXPECT_EQ(s.missedBy(3'600'150), 300) << "all three are behind; Timer2 was due first";
    run(s, 1000);
    EXPECT_EQ(s.missedBy(1'300), std::nullopt);
    // After running to 1000, Timer2 is due at 1200 and Timer1 and Timer3 at 2000. At 1300 Timer2
    // is only 100 late. At 4000 it is 2800 behind and the earliest, so 1200.
    EXPECT_EQ(s.missedBy(4'000), 1'200);
}

}  // namespace
}  // namespace sledloop
