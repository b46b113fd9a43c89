// The player's keys in the real window: skills, pause, one step, fast-forward,
// sound; every one around the rules, never inside them.
#include <SDL_mixer.h>

#include "platform/sdl/form_layout.h"
#include "platform/sdl/overlay.h"
#include "sound/sound_test_support.h"
#include "state/texts.h"
#include "window/player_fixture.h"

namespace sledloop::sdl::testing {
namespace {

class PlayerKeys : public PlayerWindowTest {
  protected:
    void SetUp() override {
        PlayerWindowTest::SetUp();
        // The game's waves in its working directory, so that the music plays.
        for (const std::string_view name : kWaveFiles)
            std::filesystem::copy_file(std::filesystem::path(SLEDLOOP_WAVE_DIR) / name,
                                       scratch_.path() / name);
        writeSettings("help_seen = yes\n");
        openGame();
    }
    // Stage 1 started, its first santa walking on the top floor.
    void startStage1() {
        clickStart();
        wait(3500);
        takeTrace();
    }
    test::ScratchDir scratch_;
    Rgb pixel(int x, int y) {
        const std::vector<std::uint32_t> pixels = window->readPixels();
        const std::uint32_t p = pixels.at(static_cast<std::size_t>(y) * kClient.w + x);
        return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                static_cast<std::uint8_t>(p)};
    }
};

// Keys 1 to 4 are clicks on the frames, through the same rules: a frame with
// no stock stays unchosen.
TEST_F(PlayerKeys, SkillKeysAreClicksOnTheFrames) {
    startStage1();  // stock: BRIDGE 0, ROCK 1, JUMP 0, DIG 2; DIG chosen
    struct Case {
        SDL_Keycode key;
        const char* event;
        Skill selected;
    };
    const Case cases[] = {
        {SDLK_2, "click Frame2", ROCK},
        {SDLK_1, "click Frame1", ROCK},  // no BRIDGE stock
        {SDLK_KP_4, "click Frame4", DIG},
        {SDLK_3, "click Frame3", DIG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        tap(c.key);
        const std::vector<std::string> got = echoedEvents(takeTrace());
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0], c.event);
        EXPECT_EQ(state().SelectedSkill, c.selected);
    }
    tap(SDLK_2, KMOD_LCTRL);
    EXPECT_EQ(echoedEvents(takeTrace()), std::vector<std::string>{}) << "Ctrl+2 is not a skill key";
}

// Every timer stops where it is and goes on, after the pause, on the same
// beat; the music waits too, and the sign says so.
TEST_F(PlayerKeys, PauseHoldsEveryTimerAndTheMusic) {
    clickStart();
    wait(1250);  // Timer2 next at 1500, Timer1 at 2000, Timer3 at 2000
    takeTrace();
    tap(SDLK_p);
    ASSERT_TRUE(game_->paused());
    EXPECT_TRUE(sound_->musicPaused());
    ASSERT_TRUE(sound_->audible()) << log_.str();
    EXPECT_EQ(Mix_PlayingMusic(), 1) << "the music plays";
    EXPECT_EQ(Mix_PausedMusic(), 1) << "and is held";
    EXPECT_EQ(pixel(kPausedSign.x, kPausedSign.y + 10), (Rgb{0xFF, 0xFF, 0x00})) << "PAUSED";
    clock_.advance(60'000);
    window->pump();
    EXPECT_EQ(echoedEvents(takeTrace()), std::vector<std::string>{}) << "a minute held, not a tick";
    EXPECT_EQ(game_->timers().now(), 1250);

    tap(SDLK_PAUSE);
    EXPECT_FALSE(game_->paused());
    EXPECT_FALSE(sound_->musicPaused());
    EXPECT_EQ(Mix_PausedMusic(), 0);
    EXPECT_NE(pixel(kPausedSign.x, kPausedSign.y + 10), (Rgb{0xFF, 0xFF, 0x00}));
    clock_.advance(249);
    window->pump();
    EXPECT_EQ(echoedEvents(takeTrace()), std::vector<std::string>{});
    clock_.advance(1);
    window->pump();
    const std::string trace = takeTrace();
    EXPECT_EQ(echoedEvents(trace), std::vector<std::string>{"tick Timer2"});
    EXPECT_EQ(trace.rfind("> 1500 tick Timer2\n", 0), 0u) << trace;
}

// Players plan while paused: skills go to the santas at once, and START
// restarts and lets the game go on.
TEST_F(PlayerKeys, WhilePausedThePlayerStillActs) {
    startStage1();
    tap(SDLK_p);
    int x = 0, y = 0;
    ASSERT_TRUE(spritePixel(1, x, y));
    clickAt(x, y);
    EXPECT_EQ(state().SkillStock[DIG], 1) << "DIG was given while paused";
    EXPECT_EQ(state().SantaState[1], StateFalling);
    const std::vector<std::string> got = echoedEvents(takeTrace());
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], "press santa(1)");
    EXPECT_EQ(game_->timers().now(), 3500) << "and no game time passed";

    clickStart();
    EXPECT_FALSE(game_->paused()) << "START leaves the pause";
    EXPECT_EQ(state().SkillStock[DIG], 2) << "and starts the stage anew";
}

// '.' brings the next due time at once, with every tick due then, and the
// game stays paused.
TEST_F(PlayerKeys, OneStepWhilePaused) {
    clickStart();
    wait(900);
    takeTrace();
    tap(SDLK_PERIOD);
    EXPECT_EQ(echoedEvents(takeTrace()), std::vector<std::string>{}) << "only while paused";
    tap(SDLK_p);
    tap(SDLK_PERIOD);
    EXPECT_EQ(echoedEvents(takeTrace()), (std::vector<std::string>{"tick Timer1", "tick Timer2"}));
    EXPECT_EQ(game_->timers().now(), 1000);
    EXPECT_TRUE(game_->paused());
    tap(SDLK_KP_PERIOD);
    EXPECT_EQ(echoedEvents(takeTrace()), std::vector<std::string>{"tick Timer2"});
    EXPECT_EQ(game_->timers().now(), 1500);
}

// The same moves at three times the speed: the same ticks in the same order
// at the same game times, so the very same trace.
TEST_F(PlayerKeys, FastForwardGivesTheSameTrace) {
    // Returns the trace, and the real time the clear took.
    const auto play = [this](bool fast) {
        const std::int64_t realStart = clock_.nowMs();
        clickStart();
        if (fast) tap(SDLK_f);
        EXPECT_EQ(game_->fastForward(), fast);
        wait(3501);
        int x = 0, y = 0;
        EXPECT_TRUE(spritePixel(1, x, y));
        moveTo(x, y);
        clickAt(x, y);
        wait(5499);
        EXPECT_TRUE(spritePixel(1, x, y));
        clickAt(x, y);
        wait(5502);
        tap(SDLK_2);
        EXPECT_TRUE(spritePixel(1, x, y));
        clickAt(x, y);
        for (int step = 0; step < 200 && state().StageNumber == 1; ++step)
            wait(500);
        EXPECT_EQ(state().StageNumber, 2) << "stage 1 cleared";
        EXPECT_FALSE(game_->fastForward()) << "fast-forward ends with the stage";
        return std::pair{takeTrace(), clock_.nowMs() - realStart};
    };
    takeTrace();
    const auto [normal, realNormal] = play(false);
    tap(SDLK_LEFT);  // back to stage 1
    const std::string fromStage1 = takeTrace();
    const std::int64_t gameAt = game_->timers().now();
    const auto [fast, realFast] = play(true);
    EXPECT_LT(realFast * 2, realNormal) << "it took a third of the real time";

    // Game times differ by where the second run began; the rest is the same.
    std::string shifted;
    std::istringstream in(normal);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("> ", 0) == 0) {
            const std::size_t space = line.find(' ', 2);
            line = "> " + std::to_string(std::stoll(line.substr(2, space - 2)) + gameAt) +
                   line.substr(space);
        }
        shifted += line + "\n";
    }
    EXPECT_EQ(fast, shifted);
    EXPECT_NE(fromStage1.find("stage 1"), std::string::npos);
}

TEST_F(PlayerKeys, SoundOffAndOnIsRemembered) {
    EXPECT_FALSE(game_->muted());
    tap(SDLK_m);
    EXPECT_TRUE(game_->muted());
    EXPECT_TRUE(sound_->muted());
    openGame();  // the next run
    EXPECT_TRUE(game_->muted()) << "remembered";
    EXPECT_TRUE(sound_->muted());
    tap(SDLK_m);
    EXPECT_FALSE(sound_->muted());
    store::Settings settings(config(), log_);
    EXPECT_TRUE(settings.soundOn());
}

TEST_F(PlayerKeys, MinimizingPausesAndRestoringDoesNotResume) {
    clickStart();
    wait(100);
    SDL_Event e{};
    e.window.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window->sdlWindow());
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&e);
    window->pump();
    EXPECT_TRUE(game_->paused());
    e.window.event = SDL_WINDOWEVENT_RESTORED;
    SDL_PushEvent(&e);
    window->pump();
    EXPECT_TRUE(game_->paused());
}

}  // namespace
}  // namespace sledloop::sdl::testing
