// A clear played in the real window with everything a player does around
// the rules (pauses, fast-forward, hovers, skill keys, presses) leaves a
// replay that sledloop-replay plays back to exactly what the window did.
#include <fstream>

#include "platform/null/script_runner.h"
#include "platform/sdl/form_layout.h"
#include "support/slurp.h"
#include "window/player_fixture.h"

namespace sledloop::sdl::testing {
namespace {

namespace fs = std::filesystem;

using sledloop::testing::slurp;

TEST_F(PlayerWindowTest, AClearLeavesAReplayThatPlaysBackExactly) {
    writeSettings("help_seen = yes\n");
    openGame();
    int x = 0, y = 0;
    const auto pressSanta = [&](int slot) {
        ASSERT_TRUE(spritePixel(slot, x, y));
        moveTo(x, y);  // a hover first, as a player's pointer arrives
        clickAt(x, y);
    };

    tap(SDLK_3);  // no stage yet: a click on a frame, refused by the rules
    clickStart();
    wait(1200);
    tap(SDLK_p);
    wait(4000);  // paused: real time only
    tap(SDLK_p);
    wait(2300);
    pressSanta(1);  // DIG, chosen by the stage
    tap(SDLK_f);
    wait(5500);
    tap(SDLK_p);
    pressSanta(1);  // DIG again, while paused
    tap(SDLK_PERIOD);
    tap(SDLK_p);
    wait(5000);
    tap(SDLK_2);
    pressSanta(1);  // ROCK
    for (int step = 0; step < 200 && state().StageNumber == 1; ++step)
        wait(300);
    ASSERT_EQ(state().StageNumber, 2) << "stage 1 cleared";
    const std::string window = takeTrace();

    const player::StageRecord record = progress_->stage(1);
    EXPECT_TRUE(record.cleared);
    EXPECT_EQ(record.tries, 1);
    ASSERT_TRUE(game_->lastReplay());
    const std::string replay = slurp(*game_->lastReplay());
    EXPECT_EQ(slurp(data() / "replays" / "stage1-best.txt"), replay);
    EXPECT_NE(replay.find("\nclick Frame3\n"), std::string::npos);
    EXPECT_NE(replay.find("\nhover santa(1)\n"), std::string::npos);
    EXPECT_NE(replay.find("\nclick Frame2\n"), std::string::npos);

    std::string out, error;
    ASSERT_EQ(script::runScript(replay, out, error), script::Status::Done) << error;
    EXPECT_EQ(out, window);
    EXPECT_EQ(log_.str().find("not kept"), std::string::npos) << log_.str();
}

// What was won is there at the next start: the game opens on the next stage
// and remembers the best clear.
TEST_F(PlayerWindowTest, ProgressSurvivesTheNextRun) {
    writeSettings("help_seen = yes\n");
    openGame();
    // The moves of tests/stages/stage1.txt: DIG twice, then ROCK.
    clickStart();
    int x = 0, y = 0;
    for (const int after : {3500, 5500, 5500}) {
        wait(after);
        if (game_->timers().now() == 14500) tap(SDLK_2);
        ASSERT_TRUE(spritePixel(1, x, y));
        clickAt(x, y);
    }
    for (int step = 0; step < 200 && state().StageNumber == 1; ++step)
        wait(500);
    ASSERT_EQ(state().StageNumber, 2);

    openGame();
    EXPECT_EQ(state().StageNumber, 2) << "opened on the first stage not cleared";
    EXPECT_EQ(progress_->stage(1).best, 63);
    EXPECT_EQ(game_->overlay().stageLine, "Stage 2 \u2014 not cleared yet");
}

}  // namespace
}  // namespace sledloop::sdl::testing
