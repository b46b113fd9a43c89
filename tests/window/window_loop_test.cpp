// The timers on the window's clock, opening without a display, and the fonts.
#include <cstdlib>
#include <optional>

#include "platform/sdl/fonts.h"
#include "support/system.h"
#include "window/window_fixture.h"

namespace sledloop::sdl::testing {
namespace {

using Log = std::vector<std::string>;

// Stage 1 started at game time 0: the clock ticks every 1000 ms, the
// santas move every 500, the music is kept going every 2000.
class LoopTest : public RecordedWindowTest {
  protected:
    void SetUp() override {
        RecordedWindowTest::SetUp();
        if (HasFatalFailure()) return;
        window->load();
    }
    void start() {
        key(SDLK_RETURN, true);
        key(SDLK_RETURN, false);
        EXPECT_EQ(take(), (Log{"load", "button"}));
    }
};

TEST_F(LoopTest, TicksComeAtTheirDueTimesInTimerOrder) {
    start();
    wait(499);
    EXPECT_EQ(take(), Log{});
    wait(1);
    EXPECT_EQ(take(), Log{"tick Timer2"});
    wait(500);  // both due at 1000: Timer1 first
    EXPECT_EQ(take(), (Log{"tick Timer1", "tick Timer2"}));
    wait(1000);
    EXPECT_EQ(take(), (Log{"tick Timer2", "tick Timer1", "tick Timer2", "tick Timer3"}));
}

TEST_F(LoopTest, AnIntervalCountsFromWhenItIsSet) {
    wait(250);
    start();
    wait(499);
    EXPECT_EQ(take(), Log{});
    wait(1);
    EXPECT_EQ(take(), Log{"tick Timer2"});
    EXPECT_EQ(game->timers().now(), 750);
}

// Back from a suspend, the stage goes on where it was, as after a pause:
// nothing it missed is played, nothing is skipped, and each timer keeps its
// beat in game time, so a recording of the session still plays back exactly.
TEST_F(LoopTest, ALongSleepIsLikeAPause) {
    start();
    wait(100);
    clock.advance(3'600'050);  // an hour asleep
    window->pump();
    EXPECT_EQ(take(), Log{"tick Timer2"}) << "the first tick it missed, and only that";
    EXPECT_EQ(game->timers().now(), 500);
    wait(499);
    EXPECT_EQ(take(), Log{});
    wait(1);
    EXPECT_EQ(take(), (Log{"tick Timer1", "tick Timer2"}));
    EXPECT_EQ(game->timers().now(), 1000);
}

TEST_F(LoopTest, EventsAndTicksKeepTheirOrderInTime) {
    start();
    clock.advance(650);
    pressAt(kPalette[3].box.x + 5, kPalette[3].box.y + 5);
    releaseAt(kPalette[3].box.x + 5, kPalette[3].box.y + 5);
    EXPECT_EQ(take(), (Log{"tick Timer2", "click Frame4"}));
}

TEST_F(LoopTest, WaitingReturnsAtOnceForAQueuedEventOrATickAlreadyDue) {
    // Neither call may sleep: with nothing running and nothing queued the
    // loop would wait for ever, which the test would show by hanging.
    moveTo(10, 10);
    window->waitOnce();
    start();
    clock.advance(500);
    window->waitOnce();
    EXPECT_EQ(events.log, Log{"tick Timer2"});
}

// Sets environment variables for one test and puts them back.
class ScopedEnv {
  public:
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        sledloop::testing::setEnv(name, value);
    }
    ~ScopedEnv() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            sledloop::testing::setEnv(it->first.c_str(),
                                      it->second ? it->second->c_str() : nullptr);
        }
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(NoDisplay, TheWindowRefusesToOpenUnseen) {
#if defined(_WIN32)
    GTEST_SKIP() << "Windows always has its display (and Wine sets DISPLAY for itself)";
#endif
    struct Case {
        const char* driver;
        const char* display;
        const char* reasonPart;
    };
    const Case cases[] = {
        // SDL itself would fall back to its offscreen driver here.
        {nullptr, nullptr, "no display"},
        {"", nullptr, "no display"},
        {"x11", nullptr, "x11"},
        {nullptr, ":98765", "DISPLAY=:98765"},
    };
    for (const Case& c : cases) {
        ScopedEnv env;
        env.set("SDL_VIDEODRIVER", c.driver);
        env.set("DISPLAY", c.display);
        env.set("WAYLAND_DISPLAY", nullptr);
        std::string error;
        sledloop::testing::ManualClock clock;
        EXPECT_EQ(GameWindow::open(error, &clock), nullptr) << (c.driver ? c.driver : "(unset)");
        EXPECT_NE(error.find(c.reasonPart), std::string::npos) << error;
        EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "SDL left running";
    }
    // Asked for by name, the offscreen driver is accepted.
    ScopedEnv env;
    env.set("SDL_VIDEODRIVER", "offscreen");
    std::string error;
    sledloop::testing::ManualClock clock;
    EXPECT_NE(GameWindow::open(error, &clock), nullptr) << error;
}

TEST(Fonts, TheJapaneseGothicIsDrawnBoldAndTheButtonHasAPlainFace) {
    const std::optional<FontChoice> fonts = chooseFonts();
    ASSERT_TRUE(fonts);
    // fonts-ipafont-gothic is one of the game's packages.
    EXPECT_EQ(fonts->gothicBold.family, "IPAPGothic");
    EXPECT_TRUE(fonts->gothicBold.emboldened) << "the face has no bold of its own";
    EXPECT_EQ(fonts->gothic.family, "IPAPGothic");
    EXPECT_FALSE(fonts->gothic.emboldened);
    EXPECT_FALSE(fonts->ui.file.empty());
    EXPECT_FALSE(fonts->ui.emboldened);
}

}  // namespace
}  // namespace sledloop::sdl::testing
