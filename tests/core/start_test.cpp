// The window's load and unload, and the START / RESTART button.
#include <gtest/gtest.h>

#include "support/harness.h"

namespace sledloop::testing {
namespace {

// Loading emits exactly two output lines, showing and labelling the banner, and leaves all three
// timers stopped.
TEST(Start, LoadShowsTheOpeningBannerOnly) {
    Harness h;
    onLoad(h.game);
    EXPECT_EQ(h.lines(), (std::vector<std::string>{"show Label4", "text Label4 \"STAGE  1\""}));
    EXPECT_EQ(h.state.StageNumber, 1);
    for (TimerId t : {TimerId::Timer1, TimerId::Timer2, TimerId::Timer3}) {
        EXPECT_FALSE(h.ports.timers().running(t));
    }
}

TEST(Start, ButtonHidesTitleClearsWhistlesBuildsAndFacesRight) {
    Harness h;
    onLoad(h.game);
    // The load's lines are read here so that the next read holds only what the button produced.
    h.lines();
    onCommand1Click(h.game);
    const auto lines = h.lines();
    // More than ten lines keeps the first-five and last-six slices in range and apart, since 5 + 6
    // = 11.
    ASSERT_GT(lines.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 5),
              (std::vector<std::string>{"hide Label4", "hide Image1", "clear", "effect whistle.wav",
                                        "paint WALL 0 96"}));
    // The button ends by setting santas 0 to 5 to the santa(0) picture, the right-facing frame in
    // the test's name.
    const std::vector<std::string> tail(lines.end() - 6, lines.end());
    EXPECT_EQ(tail,
              (std::vector<std::string>{"picture santa(0) santa(0)", "picture santa(1) santa(0)",
                                        "picture santa(2) santa(0)", "picture santa(3) santa(0)",
                                        "picture santa(4) santa(0)", "picture santa(5) santa(0)"}));
}

TEST(Start, PressDuringPlayRestartsWithTheStartStock) {
    // `fresh` starts the same stage and is never played, so it serves as the reference for what a
    // restart must restore.
    Harness fresh;
    fresh.start(2);
    Harness h;
    h.start(2);
    // Fifteen Timer1 ticks, each followed by three Timer2 ticks, run the stage forward before
    // santa 1 is placed by hand.
    for (int i = 0; i < 15; ++i) {
        onTimer1(h.game);
        for (int k = 0; k < 3; ++k)
            onTimer2(h.game);
    }
    h.place(1, 10, 16, StateWalkRight);
    onSantaPress(h.game, 1);  // spends a DIG
    ASSERT_NE(h.state.SkillStock, fresh.state.SkillStock);
    onCommand1Click(h.game);
    EXPECT_EQ(h.state.SkillStock, fresh.state.SkillStock);
    EXPECT_EQ(h.state.TileMap, fresh.state.TileMap);
    EXPECT_EQ(h.state.SantaState, fresh.state.SantaState);
    // The restart sets the clock to 9 ticks and keeps the stage number at 2.
    EXPECT_EQ(h.state.ClockTicks, 9);
    EXPECT_EQ(h.state.StageNumber, 2);
    EXPECT_TRUE(contains(h.lines(), "hide santa(1)"));
}

TEST(Start, AfterTheNinthStageOnlyTheBorder) {
    Harness h;
    h.start(9);
    for (int i = 0; i < 30; ++i)
        onTimer1(h.game);
    // Setting stage 10 and zeroing every timer interval puts the game past its last stage, with
    // nothing running.
    h.state.StageNumber = 10;
    for (TimerId t : {TimerId::Timer1, TimerId::Timer2, TimerId::Timer3}) {
        h.ports.setTimerInterval(t, 0);
    }
    const auto stockBefore = h.state.SkillStock;
    h.lines();
    onCommand1Click(h.game);
    const auto lines = h.lines();
    EXPECT_EQ(lines.size(), 4u + 96 + 9);  // no tiles of a stage, nothing started
    EXPECT_FALSE(contains(lines, "mci play \"bgm.wav\""));
    EXPECT_TRUE(contains(lines, "effect whistle.wav"));
    for (TimerId t : {TimerId::Timer1, TimerId::Timer2, TimerId::Timer3}) {
        EXPECT_FALSE(h.ports.timers().running(t));
    }
    // No stage is built, so the skill stock is left as it was.
    EXPECT_EQ(h.state.SkillStock, stockBefore);
}

TEST(Start, UnloadStopsTheMusicEvenBeforeAnyStage) {
    Harness h;
    onLoad(h.game);
    h.lines();
    onUnload(h.game);
    // Unload sends the stop command even though no stage, and so no music, was ever started.
    EXPECT_EQ(h.lines(), (std::vector<std::string>{"mci stop \"bgm.wav\""}));
}

TEST(Start, MusicTimerOnlyResendsThePlayCommand) {
    Harness h;
    // The copy taken before the tick shows that Timer3 leaves the clock untouched.
    const GameState before = h.state;
    onTimer3(h.game);
    EXPECT_EQ(h.lines(), (std::vector<std::string>{"mci play \"bgm.wav\""}));
    EXPECT_EQ(h.state.ClockTicks, before.ClockTicks);
}

}  // namespace
}  // namespace sledloop::testing
