// The player's game headless, on a hand-moved clock: every rule of the
// player's layer (pause, one step, fast-forward, help, sound, the stage
// choice, progress and the replay of a clear) and how each stage ended, as
// the rules say it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/null/recording_ports.h"
#include "platform/null/script_runner.h"
#include "platform/player/player_game.h"
#include "platform/script/script.h"
#include "player/stage_scripts.h"
#include "support/echo_sink.h"
#include "support/game_time.h"
#include "support/slurp.h"
#include "support/temp_folder.h"

namespace sledloop::player {
namespace {

namespace fs = std::filesystem;
using sledloop::testing::slurp;
using testing::replayed;
using testing::stageScript;

// Keeps the last mute and music-pause flags PlayerGame set, so tests can read what reached the
// speakers without any sound playing.
class Speakers final : public SoundControl {
  public:
    void setMuted(bool on) override { muted = on; }
    void setMusicPaused(bool on) override { musicPaused = on; }
    bool muted = false;
    bool musicPaused = false;
};

// A player's game on the recording ports, its settings, progress and replays
// in `dir`, every event echoed into the trace as the replay tool echoes it.
struct Rig {
    // Members are built in declaration order, so ports, echo, speakers, settings and progress all
    // exist before `game` is handed references and pointers to them. Settings are read from
    // dir/config, where SetUp writes settings.txt, and replays go to dir/replays.
    Rig(const fs::path& dir, std::ostream& log)
        : settings(dir / "config", log),
          progress(dir, log),
          game({.screen = ports,
                .sound = ports,
                .speakers = &speakers,
                .settings = &settings,
                .progress = &progress,
                .replays = dir / "replays",
                .log = &log,
                .watch = &echo}) {}

    // Game time and real time part under pause and fast-forward, so passGameTime is given a reader
    // of the real clock and a step that moves `real` by d and advances the game to it, and it
    // passes `ms` of game time with them.
    void wait(std::int64_t ms) {
        sledloop::testing::passGameTime(
            game, ms, [this] { return real; },
            [this](std::int64_t d) {
                real += d;
                game.advance(real);
            });
    }
    // A script line, as a front end would hand it on.
    void play(const Event& event) {
        // Wait lines pass game time, State lines carry nothing to hand on and are skipped, and
        // Load goes through load() rather than deliver(). Every other event is delivered at the
        // current real time.
        switch (event.kind) {
            case EventKind::Wait:
                wait(event.arg);
                break;
            case EventKind::State:
                break;
            case EventKind::Load:
                game.load(real);
                break;
            default:
                game.deliver(event, real);
        }
    }
    // Lines that do not parse to an Event are skipped, so a script's other lines cost nothing
    // here.
    void play(const std::string& script) {
        std::istringstream in(script);
        for (std::string line; std::getline(in, line);) {
            const script::Parsed parsed = script::parseLine(line);
            if (const auto* event = std::get_if<Event>(&parsed)) play(*event);
        }
    }
    // Commands take the real clock, since what they do, such as pausing or hurrying, is measured
    // against it.
    void command(PlayerCommand c) { game.command(c, real); }
    // The events echoed since the last call, as "T EVENT".
    std::vector<std::string> echoed() {
        // Taking the output drops what was gathered so far, which is why the tests call echoed()
        // once to discard the echoes of load and START.
        std::vector<std::string> lines;
        std::istringstream in(ports.takeOutput());
        for (std::string line; std::getline(in, line);) {
            // Only echoed events start with "> "; the prefix is cut, so "> 500 tick Timer2"
            // becomes "500 tick Timer2" and the recorded screen and sound lines are left out.
            if (line.rfind("> ", 0) == 0) lines.push_back(line.substr(2));
        }
        return lines;
    }

    // Declared before `game` because the game holds the screen and sound ports and the echo sink
    // built on them.
    RecordingPorts ports;
    sledloop::testing::EchoSink echo{ports};
    Speakers speakers;
    store::Settings settings;
    Progress progress;
    PlayerGame game;
    // The fast-forward test subtracts 5000 from the normal run's clock to get its real time since
    // the start.
    std::int64_t real = 5000;  // the real clock: any start will do
};

// Every test gets its own temporary folder, so settings, progress and replays never leak between
// tests.
class PlayerGameTest : public ::testing::Test {
  protected:
    // A player who has seen the help, unless a test writes its own settings.
    void SetUp() override {
        fs::create_directories(dir_ / "config");
        // With help_seen set, load does not open the help, which would otherwise pause the game
        // and hold back every tick these tests expect.
        std::ofstream(dir_ / "config" / "settings.txt") << "help_seen = yes\n";
    }

    sledloop::testing::TempFolder folder_{"player-game"};
    // Bound to the folder's path; folder_ is declared first, so it exists before this reference is
    // taken.
    const fs::path& dir_ = folder_.path();
    std::ostringstream log_;
};

using Lines = std::vector<std::string>;

// After START at game time 0, Timer2 is due every 500, Timer1 every 1000 and Timer3 every 2000. At
// 1000 and 2000 more than one is due, and they come in timer order.
TEST_F(PlayerGameTest, TicksComeAtTheirDueTimesInTimerOrderOnGameTime) {
    Rig rig(dir_, log_);
    rig.play("load\nbutton\n");
    rig.echoed();
    // Stage 1 moves every 500 ms; the clock ticks every 1000, the music every 2000.
    rig.wait(2000);
    EXPECT_EQ(rig.echoed(),
              (Lines{"500 tick Timer2", "1000 tick Timer1", "1000 tick Timer2", "1500 tick Timer2",
                     "2000 tick Timer1", "2000 tick Timer2", "2000 tick Timer3"}));
    // The last ticks came at 2000 and the next is Timer2 at 2500, so the game asks to be woken 500
    // real ms from now.
    EXPECT_EQ(rig.game.nextWake(rig.real), 500);
    // A machine back from sleep goes on from its first missed tick.
    rig.real += 3'600'000;
    rig.game.advance(rig.real);
    EXPECT_EQ(rig.echoed(), (Lines{"2500 tick Timer2"}));
    EXPECT_EQ(rig.game.timers().now(), 2500);
}

TEST_F(PlayerGameTest, PauseHoldsTheTimersAndTheMusicAndStartLeavesIt) {
    Rig rig(dir_, log_);
    rig.command(PlayerCommand::Pause);
    // Before START nothing runs, so Pause is refused and the game stays unpaused.
    EXPECT_FALSE(rig.game.paused()) << "at rest there is nothing to hold";
    rig.play("load\nbutton\nwait 600\n");
    rig.echoed();

    rig.command(PlayerCommand::Pause);
    EXPECT_TRUE(rig.game.paused());
    EXPECT_TRUE(rig.game.overlay().paused);
    EXPECT_TRUE(rig.speakers.musicPaused);
    // While paused no tick can come due, so there is no wake time to report.
    EXPECT_EQ(rig.game.nextWake(rig.real), std::nullopt) << "nothing to wake for";
    rig.wait(60'000);
    EXPECT_EQ(rig.echoed(), Lines{}) << "no tick while paused";
    // A minute of real time passes while paused, and game time stays at 600.
    EXPECT_EQ(rig.game.timers().now(), 600);

    // Skills are still given while paused, at the paused moment.
    rig.play("click Frame4\n");
    // The click is echoed at 600, the paused moment, not at the real time it came.
    EXPECT_EQ(rig.echoed(), Lines{"600 click Frame4"});

    rig.command(PlayerCommand::Pause);
    EXPECT_FALSE(rig.game.paused());
    EXPECT_FALSE(rig.speakers.musicPaused);
    // Game time resumes at 600, so 400 ms reach 1000, where Timer1 and Timer2 are both due.
    rig.wait(400);
    EXPECT_EQ(rig.echoed(), (Lines{"1000 tick Timer1", "1000 tick Timer2"}))
        << "game time goes on from where it stood";

    rig.command(PlayerCommand::Pause);
    rig.play("button\n");
    // Pressing START while paused restarts the stage and also clears the pause flag and its
    // overlay.
    EXPECT_FALSE(rig.game.paused()) << "START restarts and leaves the pause";
    EXPECT_FALSE(rig.game.overlay().paused);
}

TEST_F(PlayerGameTest, OneStepWhilePausedBringsTheNextDueTicksAndStaysPaused) {
    Rig rig(dir_, log_);
    rig.play("load\nbutton\nwait 900\n");
    rig.echoed();
    rig.command(PlayerCommand::Step);
    // At 900, unpaused, Step is ignored and brings no tick.
    EXPECT_EQ(rig.echoed(), Lines{}) << "a step only while paused";

    rig.command(PlayerCommand::Pause);
    rig.command(PlayerCommand::Step);
    // Each step jumps to the next due moment and fires all ticks due there: first 1000 with two
    // timers, then 1500 with Timer2 alone.
    EXPECT_EQ(rig.echoed(), (Lines{"1000 tick Timer1", "1000 tick Timer2"}));
    EXPECT_TRUE(rig.game.paused());
    rig.command(PlayerCommand::Step);
    EXPECT_EQ(rig.echoed(), Lines{"1500 tick Timer2"});
}

TEST_F(PlayerGameTest, FastForwardGivesTheSameTraceAndEndsWithTheStage) {
    // Stage 1's moves at game times that a third of a real millisecond can reach.
    const std::string moves =
        "wait 3501\npress santa(1)\nwait 5499\npress santa(1)\nwait 5502\nclick Frame2\n"
        "press santa(1)\nwait 40002\n";
    // Each Rig gets its own subfolder, so the normal run's progress and replays are not seen by
    // the fast one.
    Rig normal(dir_ / "normal", log_);
    normal.play("load\nbutton\n" + moves);
    ASSERT_EQ(normal.game.state().outcome, StageOutcome::Cleared);

    Rig fast(dir_ / "fast", log_);
    fast.command(PlayerCommand::FastForward);
    // Fast-forward before START is refused and stays off.
    EXPECT_FALSE(fast.game.fastForward()) << "only a running stage has anything to hurry";
    fast.play("load\nbutton\n");
    const std::int64_t start = fast.real;
    fast.command(PlayerCommand::FastForward);
    EXPECT_TRUE(fast.game.overlay().fastForward);
    fast.play(moves);
    // The whole echoed and drawn output must match the normal run's, so hurrying changes only real
    // time.
    EXPECT_EQ(fast.ports.takeOutput(), normal.ports.takeOutput());
    EXPECT_EQ(fast.game.state().outcome, StageOutcome::Cleared);
    EXPECT_FALSE(fast.game.fastForward()) << "fast-forward lasts to the end of the stage";
    // `start` is taken after START, and the normal run's clock began at 5000. The fast run's real
    // time, doubled, must still be shorter than the normal run's.
    EXPECT_LT((fast.real - start) * 2, normal.real - 5000) << "a third of the real time";
}

TEST_F(PlayerGameTest, TheHelpHoldsTheGameAndGivesBackThePauseItFound) {
    Rig rig(dir_, log_);
    rig.play("load\nbutton\n");
    rig.command(PlayerCommand::Help);
    EXPECT_TRUE(rig.game.helpShown());
    // Opening the help pauses the game; closing it resumes only when the game was running before
    // the help opened.
    EXPECT_TRUE(rig.game.paused());
    rig.command(PlayerCommand::CloseHelp);
    EXPECT_FALSE(rig.game.paused()) << "the game goes on";

    rig.command(PlayerCommand::Pause);
    rig.command(PlayerCommand::Help);
    rig.command(PlayerCommand::CloseHelp);
    EXPECT_FALSE(rig.game.helpShown());
    EXPECT_TRUE(rig.game.paused()) << "the player had paused it";
}

TEST_F(PlayerGameTest, TheFirstRunOpensTheHelpUntilItIsSeen) {
    // Without settings.txt the player counts as new, so load opens the help.
    fs::remove(dir_ / "config" / "settings.txt");
    {
        Rig rig(dir_, log_);
        rig.play("load\n");
        EXPECT_TRUE(rig.game.helpShown()) << "a new player sees the help";
        // Closing the help records it as seen in the settings, so a second Rig on the same folder
        // finds it seen. The braces destroy the first Rig before the second is built.
        rig.command(PlayerCommand::CloseHelp);
    }
    Rig again(dir_, log_);
    again.play("load\n");
    EXPECT_FALSE(again.game.helpShown());
}

TEST_F(PlayerGameTest, SoundOffReachesTheSpeakersAndIsKept) {
    {
        Rig rig(dir_, log_);
        EXPECT_FALSE(rig.speakers.muted);
        rig.command(PlayerCommand::Sound);
        EXPECT_TRUE(rig.game.muted());
        EXPECT_TRUE(rig.speakers.muted);
    }
    Rig again(dir_, log_);
    // The kept sound setting reaches the speakers when the Rig is built, before any load.
    EXPECT_TRUE(again.speakers.muted) << "the next run starts silent";
    again.command(PlayerCommand::Sound);
    EXPECT_FALSE(again.speakers.muted);
}

TEST_F(PlayerGameTest, TheStageChoiceStaysWithinWhatWasReached) {
    Rig rig(dir_, log_);
    rig.play("load\n");
    EXPECT_EQ(rig.game.state().StageNumber, 1) << "a new player starts at stage 1";
    EXPECT_EQ(rig.game.overlay().stageLine, "Stage 1 \u2014 not cleared yet");
    rig.echoed();

    rig.command(PlayerCommand::StageUp);
    // The stage choice is bounded by progress: up is refused past the highest stage reached, and
    // down is refused below 1.
    EXPECT_EQ(rig.game.state().StageNumber, 1) << "stage 2 is not reached yet";
    rig.command(PlayerCommand::StageDown);
    EXPECT_EQ(rig.game.state().StageNumber, 1) << "nothing below stage 1";
    EXPECT_EQ(rig.echoed(), Lines{}) << "a refused choice delivers nothing";

    // Stage 1's script clears it, which moves the game on to stage 2 and makes stage 2 reachable.
    rig.play(stageScript(1));
    EXPECT_EQ(rig.game.overlay().stageLine, "Stage 2 \u2014 not cleared yet");
    rig.command(PlayerCommand::StageUp);
    EXPECT_EQ(rig.game.state().StageNumber, 2) << "stage 3 is not reached yet";
    rig.command(PlayerCommand::StageDown);
    EXPECT_EQ(rig.game.state().StageNumber, 1);
    EXPECT_EQ(rig.game.overlay().stageLine, "Stage 1 \u2014 best: 63 s");
    rig.command(PlayerCommand::StageUp);
    EXPECT_EQ(rig.game.state().StageNumber, 2);

    rig.play("button\n");
    rig.command(PlayerCommand::StageDown);
    // Once START is pressed the choice is locked, and the overlay's stage line is emptied.
    EXPECT_EQ(rig.game.state().StageNumber, 2) << "no choice while a stage runs";
    EXPECT_EQ(rig.game.overlay().stageLine, "");

    // The next run opens on the first stage not cleared.
    Rig next(dir_, log_);
    // A new Rig reads the same progress folder and opens on the first stage not cleared, stage 2.
    next.play("load\n");
    EXPECT_EQ(next.game.state().StageNumber, 2);
}

TEST_F(PlayerGameTest, AClearIsRecordedWithAReplayThatPlaysBackToTheSameTrace) {
    Rig rig(dir_, log_);
    rig.play(stageScript(1));
    ASSERT_EQ(rig.game.state().outcome, StageOutcome::Cleared);
    ASSERT_EQ(rig.game.state().StageNumber, 2);

    // A clear records a clear flag, the best time in seconds and a try count.
    const StageRecord record = rig.progress.stage(1);
    EXPECT_TRUE(record.cleared);
    EXPECT_EQ(record.best, 63);
    EXPECT_EQ(record.tries, 1);

    ASSERT_TRUE(rig.game.lastReplay());
    const fs::path saved = *rig.game.lastReplay();
    EXPECT_EQ(saved.parent_path(), dir_ / "replays");
    // Each clear's replay is named from "stage1-" on, and the same text is also written to
    // stage1-best.txt.
    EXPECT_EQ(saved.filename().string().rfind("stage1-", 0), 0u) << saved;
    const std::string replay = slurp(saved);
    EXPECT_EQ(slurp(dir_ / "replays" / "stage1-best.txt"), replay);
    // Up to the clear, the replay tool prints what the game did.
    EXPECT_EQ(replayed(replay), rig.ports.takeOutput());
    // An empty log means neither the progress nor the replay write failed.
    EXPECT_EQ(log_.str(), "");

    // Read back by the next run.
    Progress again(dir_, log_);
    EXPECT_EQ(again.stage(1).best, 63);
    EXPECT_EQ(again.firstNotCleared(), 2);
}

TEST_F(PlayerGameTest, OnlyABetterClearReplacesTheBestReplay) {
    Rig rig(dir_, log_);
    rig.play(stageScript(1));
    const std::string first = slurp(dir_ / "replays" / "stage1-best.txt");
    // The same stage again, cleared later on the clock.
    rig.play(
        "stage 1\nbutton\nwait 4000\npress santa(1)\nwait 5500\npress santa(1)\nwait 5500\n"
        "click Frame2\npress santa(1)\nwait 60000\n");
    ASSERT_EQ(rig.game.state().StageNumber, 2);
    // Each START counts as a try. The slower clear neither lowers the best time nor rewrites the
    // best replay.
    EXPECT_EQ(rig.progress.stage(1).tries, 2);
    EXPECT_EQ(rig.progress.stage(1).best, 63);
    EXPECT_EQ(slurp(dir_ / "replays" / "stage1-best.txt"), first);
    int replays = 0;
    for (const auto& entry : fs::directory_iterator(dir_ / "replays"))
        replays += entry.path().filename() != "stage1-best.txt";
    EXPECT_EQ(replays, 2) << "every clear keeps its own replay";
}

// How each stage ended, as the rules say it: only a clear is recorded, every
// START is a try, and fast-forward ends with any end of the stage.
TEST_F(PlayerGameTest, EachEndOfAStageIsTheOneTheRulesSay) {
    // One way of ending stage 1, with what the rules expect afterwards.
    struct Case {
        const char* what;
        std::string script;
        StageOutcome outcome;
        int stageAfter;
        int tries;  // of stage 1
        bool cleared;
        bool stillFast;  // fast-forward, set at the first START, lasts to the stage's end
    };
    // A time-out after 200000 ms is a loss and is not recorded. Pressing START mid-stage is a new
    // try that keeps fast-forward on, while START after a loss runs with it off.
    const Case cases[] = {
        {"a clear", stageScript(1), StageOutcome::Cleared, 2, 1, true, false},
        {"a loss by time-out", "load\nbutton\nwait 200000\n", StageOutcome::Lost, 1, 1, false,
         false},
        {"START again in the middle", "load\nbutton\nwait 20000\nbutton\nwait 20000\n",
         StageOutcome::Running, 1, 2, false, true},
        {"a loss, then START again", "load\nbutton\nwait 200000\nbutton\nwait 1000\n",
         StageOutcome::Running, 1, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // `&c - cases` is the case's index, 0 to 3, so each case gets its own empty folder and its
        // own progress.
        const fs::path dir = dir_ / std::to_string(&c - cases);
        Rig rig(dir, log_);
        rig.play("load\nbutton\n");
        rig.command(PlayerCommand::FastForward);
        // The script's load and first START are already played, so the rest is taken from past
        // that START; 7 is the length of "button\n".
        rig.play(c.script.substr(c.script.find("button\n") + 7));
        EXPECT_EQ(rig.game.state().outcome, c.outcome);
        EXPECT_EQ(rig.game.state().StageNumber, c.stageAfter);
        EXPECT_EQ(rig.progress.stage(1).tries, c.tries);
        EXPECT_EQ(rig.progress.stage(1).cleared, c.cleared);
        // A replay is saved only on a clear, so lastReplay and stage1-best.txt both follow
        // `cleared`.
        EXPECT_EQ(rig.game.lastReplay().has_value(), c.cleared);
        EXPECT_EQ(rig.game.fastForward(), c.stillFast);
        EXPECT_EQ(fs::exists(dir / "replays" / "stage1-best.txt"), c.cleared);
    }
}

TEST_F(PlayerGameTest, PastTheLastStageStartShowsTheBareBorderAndRecordsNothing) {
    Rig rig(dir_, log_);
    // Stage 9's script plays every stage, clearing 1 to 9 and leaving the stage number at 10.
    rig.play(stageScript(9));
    ASSERT_EQ(rig.game.state().StageNumber, 10);
    ASSERT_EQ(rig.game.state().outcome, StageOutcome::Cleared);
    for (int n = 1; n <= 9; ++n)
        EXPECT_TRUE(rig.progress.stage(n).cleared) << "stage " << n;
    EXPECT_EQ(rig.game.overlay().stageLine, "") << "no tenth stage to tell of";

    rig.play("button\nwait 5000\n");
    // With no tenth stage, START starts nothing: no timer is set, and fast-forward and pause are
    // refused.
    EXPECT_EQ(rig.game.state().outcome, StageOutcome::Idle) << "nothing runs";
    EXPECT_FALSE(rig.game.timers().nextDue());
    rig.command(PlayerCommand::FastForward);
    rig.command(PlayerCommand::Pause);
    EXPECT_FALSE(rig.game.fastForward());
    EXPECT_FALSE(rig.game.paused());

    rig.command(PlayerCommand::StageUp);
    EXPECT_EQ(rig.game.state().StageNumber, 10);
    rig.command(PlayerCommand::StageDown);
    // StageUp stays at 10, and StageDown returns to 9, the highest stage that exists.
    EXPECT_EQ(rig.game.state().StageNumber, 9) << "back to the highest stage reached";
    EXPECT_EQ(rig.game.overlay().stageLine.rfind("Stage 9 \u2014 best: ", 0), 0u);
}

TEST_F(PlayerGameTest, UnwritableFoldersCostTheRecordsNotTheGame) {
    // With a regular file at `dir_/file`, the progress and replay folders under it cannot be
    // created.
    std::ofstream(dir_ / "file") << "x";  // a file where the folders would be
    Rig rig(dir_ / "file", log_);
    rig.play(stageScript(1));
    EXPECT_EQ(rig.game.state().StageNumber, 2);
    EXPECT_TRUE(rig.progress.stage(1).cleared) << "kept for this run";
    // The clear is still counted in memory, but no replay path exists, and each write failure is
    // logged.
    EXPECT_FALSE(rig.game.lastReplay());
    const std::string said = log_.str();
    EXPECT_NE(said.find("sledloop: progress is not kept: "), std::string::npos) << said;
    EXPECT_NE(said.find("sledloop: replays are not kept: "), std::string::npos) << said;
}

TEST_F(PlayerGameTest, NothingIsTakenAfterUnload) {
    Rig rig(dir_, log_);
    rig.play("load\nbutton\nwait 500\nunload\n");
    // After unload the game is closed; later waits and START are neither echoed nor acted on.
    EXPECT_TRUE(rig.game.closed());
    rig.echoed();
    rig.play("wait 5000\nbutton\n");
    EXPECT_EQ(rig.echoed(), Lines{});
}

TEST(ReplayRecorder, WaitsInGameTimeAndNoTicks) {
    ReplayRecorder recorder;
    // Ticks are not written, and waits are counted in game time. The gap from 1200 to 250,001,200
    // is split into waits of at most 100,000,000 (100M + 100M + 50M). Events at the same moment,
    // such as button and press at 1200, get no wait between them. scriptUntil adds the final 100
    // up to its end time.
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
