// Rewind, undo and watching a best clear in the real window: the keys, and
// the pixels after going back against those of a straight run.
#include <sstream>

#include "platform/script/script.h"
#include "platform/sdl/form_layout.h"
#include "platform/sdl/overlay.h"
#include "support/sdl_events.h"
#include "support/slurp.h"
#include "window/player_fixture.h"

namespace sledloop::sdl::testing {
namespace {

class PlayerRewind : public PlayerWindowTest {
  protected:
    void SetUp() override {
        PlayerWindowTest::SetUp();
        writeSettings("help_seen = yes\n");
        openGame();
    }
    void key(SDL_Keycode key, bool down) {
        SDL_Event e = sledloop::testing::keyPress(key, down);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        window->pump();
    }
    // A script from the game time the game stands at, its events delivered
    // as the window delivers them; the load is the window's own.
    void play(const std::string& text) {
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            const script::Parsed parsed = script::parseLine(line);
            const Event* event = std::get_if<Event>(&parsed);
            if (!event || event->kind == EventKind::Load || event->kind == EventKind::State)
                continue;
            if (event->kind == EventKind::Wait) {
                wait(event->arg);
            } else {
                game_->deliver(*event, clock_.nowMs());
                window->pump();
            }
        }
    }
    enum class Back { Held, Steps, CtrlZ, U };
    void goBack(Back back) {
        switch (back) {
            case Back::Held:
                key(SDLK_BACKSPACE, true);
                EXPECT_TRUE(game_->rewinding());
                clock_.advance(700);  // stage 1 moves every 500 ms: four steps back
                window->pump();
                key(SDLK_BACKSPACE, false);
                EXPECT_FALSE(game_->rewinding());
                break;
            case Back::Steps:
                tap(SDLK_p);
                tap(SDLK_COMMA);
                tap(SDLK_COMMA);
                break;
            case Back::CtrlZ:
                tap(SDLK_z, KMOD_LCTRL);
                break;
            case Back::U:
                tap(SDLK_u);
                break;
        }
    }
    bool signShown(const Box& sign) {
        const std::vector<std::uint32_t> pixels = window->readPixels();
        return (pixels.at(static_cast<std::size_t>(sign.y + sign.h / 2) * kClient.w + sign.x) &
                0xFFFFFF) == 0xFFFF00;
    }
};

// Each way back, by its keys, from stage 1 with a ROCK given: the window
// shows what a game played straight along the cut timeline shows.
TEST_F(PlayerRewind, ThePixelsAfterGoingBackAreThoseOfTheCutTimeline) {
    struct Way {
        const char* what;
        Back back;
        bool beforeTheRock;  // the ROCK taken back
    };
    const Way ways[] = {
        {"Backspace held", Back::Held, false},
        {"',' while paused", Back::Steps, false},
        {"Ctrl+Z", Back::CtrlZ, true},
        {"U", Back::U, true},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        openGame();
        clickStart();
        wait(3500);
        tap(SDLK_2);  // ROCK, for the first santa on the top floor
        int x = 0, y = 0;
        ASSERT_TRUE(spritePixel(1, x, y));
        clickAt(x, y);
        ASSERT_EQ(state().SkillStock[ROCK], 0) << "the ROCK given";
        wait(2200);
        const std::int64_t before = game_->timers().now();
        goBack(way.back);
        EXPECT_TRUE(game_->paused());
        EXPECT_LT(game_->timers().now(), before);
        EXPECT_EQ(state().SkillStock[ROCK], way.beforeTheRock ? 1 : 0);
        EXPECT_TRUE(signShown(kPausedSign));
        const std::int64_t at = game_->timers().now();
        const std::string script = game_->script();
        const GameState rewound = state();
        const std::vector<std::uint32_t> pixels = window->readPixels();

        openGame();
        play(script);
        tap(SDLK_p);
        ASSERT_EQ(game_->timers().now(), at);
        EXPECT_EQ(game_->script(), script);
        EXPECT_TRUE(state() == rewound) << "the rules' state";
        EXPECT_TRUE(window->readPixels() == pixels) << "the window's pixels";
    }
}

// W plays stage 1's best clear under the REPLAY sign to its clear; a key
// then brings back the window at rest as it was, pixel for pixel.
TEST_F(PlayerRewind, WatchingTheBestClearEndsInItsClearAndGivesBackTheRest) {
    play(sledloop::testing::slurp(SLEDLOOP_STAGES "/stage1.txt"));
    ASSERT_EQ(state().outcome, StageOutcome::Cleared);
    const int clearedAt = state().ClockTicks;
    tap(SDLK_LEFT);
    ASSERT_EQ(state().StageNumber, 1);
    wait(500);
    const std::vector<std::uint32_t> rest = window->readPixels();
    const std::string script = game_->script();
    EXPECT_FALSE(signShown(kReplaySign));

    tap(SDLK_w);
    ASSERT_TRUE(game_->watching());
    EXPECT_TRUE(signShown(kReplaySign));
    EXPECT_EQ(state().outcome, StageOutcome::Running);
    for (int i = 0; i < 200 && state().outcome == StageOutcome::Running; ++i)
        wait(1000);
    ASSERT_EQ(state().outcome, StageOutcome::Cleared);
    EXPECT_EQ(state().ClockTicks, clearedAt) << "the same clear";
    EXPECT_TRUE(signShown(kReplaySign)) << "shown until a key ends it";

    tap(SDLK_x);
    EXPECT_FALSE(game_->watching());
    EXPECT_FALSE(signShown(kReplaySign));
    EXPECT_EQ(game_->script(), script);
    EXPECT_TRUE(window->readPixels() == rest) << "the window at rest as it was";
}

}  // namespace
}  // namespace sledloop::sdl::testing
