// The player's layer on the headless game: progress kept and read back, the
// stage choice within what was reached, and a clear's replay that plays back
// to the same trace.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/handlers.h"
#include "platform/null/headless_game.h"
#include "platform/null/script_runner.h"
#include "platform/player/player_layer.h"
#include "support/slurp.h"
#include "support/temp_folder.h"

namespace sledloop::player {
namespace {

namespace fs = std::filesystem;

using sledloop::testing::slurp;

// What sledloop-replay prints for a script.
std::string replayed(const std::string& script) {
    // Runs the script as the replay tool does; a status other than Done fails the test and shows
    // the tool's error text.
    std::string out, error;
    EXPECT_EQ(script::runScript(script, out, error), script::Status::Done) << error;
    return out;
}

// The Rig is itself the sink the layer delivers to: each event is echoed as a trace line at the
// current game time, then dispatched to the game's handlers.
class PlayerTest : public ::testing::Test {
  protected:
    // The game as the window drives it: events through the layer, ticks as
    // the timers bring them, each echoed into the trace as the replay tool does.
    struct Rig : EventSink {
        // `game` is declared first, so its state and timers exist before the layer is given them,
        // and `*this` is passed as the sink.
        explicit Rig(const fs::path& dir, std::ostream& log)
            : progress(dir, log),
              layer(*this, game.state, game.ports.timers(), progress, dir / "replays", log) {}
        void deliver(const Event& event) override {
            game.ports.writeLine(traceLine(game.ports.timers().now(), event));
            dispatch(game.game, event);
        }
        // A script line, as the window would deliver it.
        void play(const Event& event) {
            // Each timer due by `until` is popped in order and sent through the layer as a tick,
            // so the layer sees ticks as well as the player's events. Then the clock is moved to
            // `until` itself.
            if (event.kind == EventKind::Wait) {
                TimerScheduler& timers = game.ports.timers();
                const std::int64_t until = timers.now() + event.arg;
                while (const auto timer = timers.popDue(until))
                    layer.deliver(tickEvent(*timer));
                timers.advanceTo(until);
            } else if (event.kind != EventKind::State) {
                layer.deliver(event);
            }
        }
        void play(const std::string& script) {
            std::istringstream in(script);
            for (std::string line; std::getline(in, line);) {
                const script::Parsed parsed = script::parseLine(line);
                if (const auto* event = std::get_if<Event>(&parsed)) play(*event);
            }
        }

        HeadlessGame game;
        Progress progress;
        PlayerLayer layer;
    };

    sledloop::testing::TempFolder folder_{"player"};
    const fs::path& dir_ = folder_.path();
    std::ostringstream log_;
};

TEST_F(PlayerTest, AClearIsRecordedWithAReplayThatPlaysBackToTheSameTrace) {
    Rig rig(dir_, log_);
    const std::string script = slurp(SLEDLOOP_STAGES "/stage1.txt");
    rig.play(script);
    ASSERT_EQ(rig.game.state.StageNumber, 2) << "stage 1 was cleared";

    const StageRecord record = rig.progress.stage(1);
    EXPECT_TRUE(record.cleared);
    EXPECT_EQ(record.best, 63);
    EXPECT_EQ(record.tries, 1);
    EXPECT_EQ(rig.progress.highestCleared(), 1);
    EXPECT_EQ(rig.progress.firstNotCleared(), 2);

    ASSERT_TRUE(rig.layer.lastReplay());
    const fs::path saved = *rig.layer.lastReplay();
    EXPECT_EQ(saved.parent_path(), dir_ / "replays");
    EXPECT_EQ(saved.filename().string().rfind("stage1-", 0), 0u) << saved;
    const std::string replay = slurp(saved);
    EXPECT_EQ(slurp(dir_ / "replays" / "stage1-best.txt"), replay);
    // Up to the clear, the replay tool prints what the game did.
    EXPECT_EQ(replayed(replay), rig.game.takeOutput());
    EXPECT_EQ(log_.str(), "");

    // Read back by the next run.
    Progress again(dir_, log_);
    EXPECT_EQ(again.stage(1).best, 63);
    EXPECT_EQ(again.firstNotCleared(), 2);
}

TEST_F(PlayerTest, OnlyABetterClearReplacesTheBestReplay) {
    Rig rig(dir_, log_);
    rig.play(slurp(SLEDLOOP_STAGES "/stage1.txt"));
    const std::string first = slurp(dir_ / "replays" / "stage1-best.txt");
    // The same stage again, cleared later on the clock.
    rig.play(
        "stage 1\nbutton\nwait 4000\npress santa(1)\nwait 5500\npress santa(1)\nwait 5500\n"
        "click Frame2\npress santa(1)\nwait 60000\n");
    ASSERT_EQ(rig.game.state.StageNumber, 2);
    EXPECT_EQ(rig.progress.stage(1).tries, 2);
    EXPECT_EQ(rig.progress.stage(1).best, 63);
    EXPECT_EQ(slurp(dir_ / "replays" / "stage1-best.txt"), first);
    int replays = 0;
    for (const auto& entry : fs::directory_iterator(dir_ / "replays"))
        replays += entry.path().filename() != "stage1-best.txt";
    EXPECT_EQ(replays, 2) << "every clear keeps its own replay";
}

TEST_F(PlayerTest, TheStageChoiceStaysWithinWhatWasReached) {
    Rig rig(dir_, log_);
    rig.play("load\n");
    // A new player's first stage not cleared is stage 1, the stage the game opens on, so no Stage
    // event is needed.
    EXPECT_FALSE(rig.layer.openingStage()) << "a new player starts at stage 1";
    EXPECT_FALSE(rig.layer.stageStep(+1)) << "stage 2 is not reached yet";
    EXPECT_FALSE(rig.layer.stageStep(-1));
    EXPECT_EQ(rig.layer.stageLine(), "Stage 1 \u2014 not cleared yet");

    rig.play(slurp(SLEDLOOP_STAGES "/stage1.txt"));
    EXPECT_EQ(rig.layer.stageLine(), "Stage 2 \u2014 not cleared yet");
    EXPECT_FALSE(rig.layer.stageStep(+1));
    // stageStep returns the Stage event rather than changing the stage, so the test must play it
    // for the choice to take effect.
    const std::optional<Event> down = rig.layer.stageStep(-1);
    ASSERT_TRUE(down);
    EXPECT_EQ(*down, (Event{EventKind::Stage, 1}));
    rig.play(*down);
    EXPECT_EQ(rig.layer.stageLine(), "Stage 1 \u2014 best: 63 s");
    EXPECT_EQ(rig.layer.stageStep(+1), (Event{EventKind::Stage, 2}));

    rig.play("button\n");
    EXPECT_FALSE(rig.layer.stageStep(-1)) << "no choice while a stage runs";
    EXPECT_EQ(rig.layer.stageLine(), "");

    // The next run opens on the first stage not cleared.
    Progress progress(dir_, log_);
    Rig next(dir_, log_);
    // The fresh Rig reads the progress kept in dir_ and opens on stage 2.
    EXPECT_EQ(next.layer.openingStage(), (Event{EventKind::Stage, 2}));
}

TEST_F(PlayerTest, UnwritableFoldersCostTheRecordsNotTheGame) {
    // The blocked path is outside the temporary folder, so the test removes it itself at the end.
    std::ofstream(dir_.string() + "-file") << "x";  // a file where the folder would be
    const fs::path blocked = dir_.string() + "-file";
    Rig rig(blocked, log_);
    rig.play(slurp(SLEDLOOP_STAGES "/stage1.txt"));
    EXPECT_EQ(rig.game.state.StageNumber, 2);
    EXPECT_TRUE(rig.progress.stage(1).cleared) << "kept for this run";
    EXPECT_FALSE(rig.layer.lastReplay());
    const std::string said = log_.str();
    EXPECT_NE(said.find("sledloop: progress is not kept: "), std::string::npos) << said;
    EXPECT_NE(said.find("sledloop: replays are not kept: "), std::string::npos) << said;
    // Each failure is logged once, not on every write, so the log has exactly two lines.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << "one line each, once: " << said;
    fs::remove(blocked);
}

TEST(ReplayRecorder, WaitsInGameTimeAndNoTicks) {
    ReplayRecorder recorder;
    // Same recorder rules as in the player game tests: no ticks, waits in game time capped at
    // 100,000,000 each.
    recorder.note({EventKind::Load}, 0);
    recorder.note(tickEvent(TimerId::Timer1), 500);
    recorder.note({EventKind::Button}, 1200);
    recorder.note({EventKind::Press, 3}, 1200);
    recorder.note({EventKind::Stage, 4}, 250'001'200);
    EXPECT_EQ(recorder.scriptUntil(250'001'300),
              "load\nwait 1200\nbutton\npress santa(3)\nwait 100000000\nwait 100000000\n"
              "wait 50000000\nstage 4\nwait 100\n");
}

}  // namespace
}  // namespace sledloop::player
