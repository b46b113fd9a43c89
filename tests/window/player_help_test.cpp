// The help and the stage choice in the real window: when the help opens and
// closes, that the game holds while it shows, and which stages can be chosen.
#include "platform/sdl/form_layout.h"
#include "platform/sdl/overlay.h"
#include "window/player_fixture.h"

namespace sledloop::sdl::testing {
namespace {

using Events = std::vector<std::string>;

// The first run of a player shows the help, from the window's first frame
// on; a click closes it and does nothing else, and the next run knows it was seen.
TEST_F(PlayerWindowTest, TheFirstRunShowsTheHelpUntilAClick) {
    openGame(/*load=*/false);
    // A frame of the game before its load would stay on the screen while a
    // busy machine gets to the load: without the help and the stage line.
    EXPECT_EQ(SDL_GetWindowFlags(window->sdlWindow()) & SDL_WINDOW_SHOWN, 0u)
        << "shown before the load";
    EXPECT_EQ(window->shownWindowPixels().width, 0) << "a frame sent before the load";
    window->load();
    window->pump();
    EXPECT_NE(SDL_GetWindowFlags(window->sdlWindow()) & SDL_WINDOW_SHOWN, 0u);
    const std::vector<std::uint32_t> first = window->shownPixels();
    EXPECT_EQ(first, window->readPixels()) << "the first frame is not the loaded game";
    EXPECT_TRUE(game_->helpShown());
    EXPECT_TRUE(game_->overlay().help);
    EXPECT_TRUE(game_->paused());
    takeTrace();
    clickStart();
    EXPECT_FALSE(game_->helpShown());
    EXPECT_FALSE(game_->paused());
    EXPECT_EQ(echoedEvents(takeTrace()), Events{}) << "that click started nothing";
    clickStart();
    EXPECT_EQ(echoedEvents(takeTrace()), Events{"button"});

    openGame();
    EXPECT_FALSE(game_->helpShown()) << "seen once, not shown by itself again";
}

// Every line of the help lies inside its box: below the box the window
// shows the same with the help open as with it closed.
TEST_F(PlayerWindowTest, TheHelpStaysInsideItsBox) {
    writeSettings("help_seen = yes\n");
    openGame();
    const auto below = [this] {
        const std::vector<std::uint32_t> pixels = window->readPixels();
        std::vector<std::uint32_t> rows;
        for (int y = kHelp.y + kHelp.h; y < kHelp.y + kHelp.h + 16; ++y) {
            for (int x = kHelp.x; x < kHelp.x + kHelp.w; ++x) {
                const bool underStageLine = x >= kStageLine.x && x < kStageLine.x + kStageLine.w &&
                                            y < kStageLine.y + kStageLine.h;
                if (!underStageLine)
                    rows.push_back(pixels.at(static_cast<std::size_t>(y) * kClient.w + x));
            }
        }
        return rows;
    };
    const std::vector<std::uint32_t> closed = below();
    tap(SDLK_F1);
    ASSERT_TRUE(game_->helpShown());
    EXPECT_EQ(below(), closed);
}

// F1 and H show it over a running stage, which holds meanwhile; any key
// closes it, and the game goes on unless it was paused before.
TEST_F(PlayerWindowTest, TheHelpHoldsTheGameWhileItShows) {
    writeSettings("help_seen = yes\n");
    openGame();
    clickStart();
    wait(700);
    takeTrace();
    for (const SDL_Keycode key : {SDLK_F1, SDLK_h}) {
        SCOPED_TRACE(SDL_GetKeyName(key));
        tap(key);
        ASSERT_TRUE(game_->helpShown());
        clock_.advance(5000);
        window->pump();
        EXPECT_EQ(echoedEvents(takeTrace()), Events{}) << "nothing ticks under the help";
        tap(key == SDLK_h ? SDLK_ESCAPE : SDLK_2);
        EXPECT_FALSE(game_->helpShown());
        EXPECT_FALSE(game_->paused());
        EXPECT_FALSE(window->closed()) << "Escape never closes the game";
        EXPECT_EQ(echoedEvents(takeTrace()), Events{}) << "the key only closed the help";
    }
    tap(SDLK_p);
    tap(SDLK_h);
    tap(SDLK_SPACE);
    EXPECT_FALSE(game_->helpShown());
    EXPECT_TRUE(game_->paused()) << "paused before the help, paused after it";
    EXPECT_EQ(echoedEvents(takeTrace()), Events{}) << "Space only closed the help";
}

// At rest, Left and Right go through the stages reached: down to 1, up to
// the one after the highest cleared; the game opens on the first not cleared.
TEST_F(PlayerWindowTest, TheStageChoiceStaysWithinTheStagesReached) {
    writeSettings("help_seen = yes\n");
    writeProgress(
        "stage1.cleared = yes\nstage1.best = 63\nstage1.tries = 3\n"
        "stage2.cleared = yes\nstage2.best = 79\n");
    openGame();
    EXPECT_EQ(echoedEvents(takeTrace()), (Events{"load", "stage 3"}));
    EXPECT_EQ(state().StageNumber, 3);
    EXPECT_EQ(game_->overlay().stageLine, "Stage 3 \u2014 not cleared yet");

    struct Step {
        SDL_Keycode key;
        Events delivered;
        const char* line;
    };
    const Step steps[] = {
        {SDLK_RIGHT, {}, "Stage 3 \u2014 not cleared yet"},
        {SDLK_LEFT, {"stage 2"}, "Stage 2 \u2014 best: 79 s"},
        {SDLK_PAGEUP, {"stage 1"}, "Stage 1 \u2014 best: 63 s"},
        {SDLK_LEFT, {}, "Stage 1 \u2014 best: 63 s"},
        {SDLK_PAGEDOWN, {"stage 2"}, "Stage 2 \u2014 best: 79 s"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(SDL_GetKeyName(s.key));
        tap(s.key);
        EXPECT_EQ(echoedEvents(takeTrace()), s.delivered);
        EXPECT_EQ(game_->overlay().stageLine, s.line);
    }
    clickStart();
    EXPECT_EQ(state().StageNumber, 2);
    EXPECT_EQ(game_->overlay().stageLine, "") << "not while a stage runs";
    takeTrace();
    tap(SDLK_LEFT);
    EXPECT_EQ(echoedEvents(takeTrace()), Events{}) << "no choice while a stage runs";
    player::Progress progress(data(), log_);
    EXPECT_EQ(progress.stage(2).tries, 1);
}

}  // namespace
}  // namespace sledloop::sdl::testing
