// Taking back moments of the running stage: the game after a rewind or an
// undo is exactly the game a straight run of the cut timeline gives, in the
// rules' state, the timers, the screen and the recorded script.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/null/script_runner.h"
#include "platform/player/player_game.h"
#include "platform/script/script.h"
#include "player/stage_scripts.h"
#include "support/form_model.h"
#include "support/game_time.h"
#include "support/slurp.h"
#include "support/temp_folder.h"

namespace sledloop::player {
namespace {

namespace fs = std::filesystem;
using sledloop::testing::FormModel;
using Timed = script::TimedEvent;
using sledloop::testing::slurp;
using testing::replayed;
using testing::stageScript;

class Quiet final : public SoundCalls {
  public:
    void playEffect(std::string_view) override {}
    void sendMusicCommand(std::string_view) override {}
};

// A player's game on a screen kept as values, which it can set back; with
// `snapshots` a rewind runs from the stage's START, without it from load.
struct Rig {
    Rig(const fs::path& dir, std::ostream& log, bool snapshots = true)
        : progress(dir, log),
          game({.screen = screen,
                .sound = quiet,
                .progress = &progress,
                .replays = dir / "replays",
                .log = &log,
                .reopenScreen = [this] { screen.reopen(); },
                .keepScreen = snapshots ? std::function<std::function<void()>()>([this] {
                    return [this, kept = screen] { screen = kept; };
                })
                                        : nullptr}) {}

    void waitUntil(std::int64_t t) {
        sledloop::testing::passGameTime(
            game, t - game.timers().now(), [this] { return real; },
            [this](std::int64_t d) {
                real += d;
                game.advance(real);
            });
    }
    // The events at or before game time `until`, then the time up to it.
    void playUntil(const std::vector<Timed>& events, std::int64_t until) {
        for (const Timed& e : events) {
            if (e.at > until) break;
            waitUntil(e.at);
            if (e.event.kind == EventKind::Load) {
                game.load(real);
            } else {
                game.deliver(e.event, real);
            }
        }
        waitUntil(until);
    }
    // A script from the game time it stands at now.
    void play(const std::string& script) {
        const std::int64_t base = game.timers().now();
        std::vector<Timed> events = script::timeline(script).events;
        for (Timed& e : events)
            e.at += base;
        playUntil(events, base + script::timeline(script).length);
    }
    // `ms` of real time passed as a front end's loop passes it, waking when
    // the game is next due.
    void passReal(std::int64_t ms) {
        const std::int64_t end = real + ms;
        while (real < end) {
            const std::optional<std::int64_t> wake = game.nextWake(real);
            real = wake ? std::min(end, real + std::max<std::int64_t>(*wake, 1)) : end;
            game.advance(real);
        }
    }
    void command(PlayerCommand c) { game.command(c, real); }

    FormModel screen;
    Quiet quiet;
    Progress progress;
    PlayerGame game;
    std::int64_t real = 7000;
};

class RewindTest : public ::testing::Test {
  protected:
    // Whether `a`, rewound, shows what `b` shows after a straight run.
    static void expectSame(const Rig& a, const Rig& b, const std::string& what) {
        EXPECT_TRUE(a.game.state() == b.game.state()) << what << ": the rules' state";
        EXPECT_TRUE(a.game.timers() == b.game.timers()) << what << ": the timers";
        EXPECT_TRUE(a.screen == b.screen) << what << ": the screen";
        EXPECT_EQ(a.game.script(), b.game.script()) << what << ": the recorded script";
    }
    fs::path dir(const std::string& name) { return folder_.path() / name; }

    sledloop::testing::TempFolder folder_{"rewind"};
    std::ostringstream log_;
};

// The moment a stage script clears its last stage, from the replay saved then.
std::int64_t clearAt(const fs::path& dir, std::ostream& log, const std::string& script) {
    Rig probe(dir, log);
    probe.play(script);
    EXPECT_EQ(probe.game.state().outcome, StageOutcome::Cleared);
    return probe.game.lastReplay() ? script::timeline(slurp(*probe.game.lastReplay())).length : 0;
}

TEST_F(RewindTest, AnyMomentOfEveryStageIsWhatTheCutTimelineGives) {
    for (int n = 1; n <= 9; ++n) {
        const std::string script = stageScript(n);
        const std::vector<Timed> events = script::timeline(script).events;
        std::int64_t start = 0;
        for (const Timed& e : events)
            start = e.event.kind == EventKind::Button ? e.at : start;
        const std::int64_t clear = clearAt(dir("probe" + std::to_string(n)), log_, script);
        ASSERT_GT(clear, start) << "stage " << n;
        const std::int64_t span = clear - start;
        // START itself, moments inside, a moment on an event, the last before the clear.
        std::vector<std::int64_t> moments{start, start + span / 7, start + span / 2,
                                          clear - span / 5, clear - 2};
        for (const Timed& e : events) {
            if (e.at > start && e.event.kind == EventKind::Press) moments.push_back(e.at);
        }
        for (const std::int64_t t : moments) {
            const std::string what = "stage " + std::to_string(n) + " at " + std::to_string(t);
            // From the stage's START on even stages, from load on odd ones.
            Rig played(dir("a"), log_, n % 2 == 0);
            played.playUntil(events, clear - 1);
            ASSERT_EQ(played.game.state().outcome, StageOutcome::Running) << what;
            EXPECT_EQ(played.game.snapshotKept(), n % 2 == 0) << what;
            ASSERT_TRUE(played.game.rewindTo(t)) << what;
            EXPECT_TRUE(played.game.paused()) << what;
            Rig straight(dir("b"), log_);
            straight.playUntil(events, t);
            expectSame(played, straight, what);

            // And it goes on from there as the straight run does.
            played.command(PlayerCommand::Pause);
            played.playUntil(events, clear - 1);
            straight.playUntil(events, clear - 1);
            expectSame(played, straight, what + ", played on");
        }
    }
}

TEST_F(RewindTest, UndoTakesBackTheLastSkillGivenWithTheChoiceOfThen) {
    const std::vector<Timed> events = script::timeline(stageScript(1)).events;
    Rig played(dir("a"), log_);
    played.playUntil(events, 14'700);  // after the third skill, ROCK at 14500
    ASSERT_EQ(played.game.state().SelectedSkill, ROCK);

    struct Step {
        std::int64_t before;  // the skill taken back was given at this game time
        Skill selected;       // the palette as it was just before it
    };
    for (const Step step : {Step{14'500, ROCK}, Step{9'000, DIG}, Step{3'500, DIG}}) {
        const std::string what = "the skill given at " + std::to_string(step.before);
        played.command(PlayerCommand::Undo);
        EXPECT_TRUE(played.game.paused()) << what;
        EXPECT_EQ(played.game.timers().now(), step.before) << what;
        EXPECT_EQ(played.game.state().SelectedSkill, step.selected) << what;
        // The straight run up to that press, the events before it at the same time included.
        Rig straight(dir("b"), log_);
        std::vector<Timed> before;
        for (const Timed& e : events) {
            if (e.at < step.before || (e.at == step.before && e.event.kind != EventKind::Press))
                before.push_back(e);
        }
        straight.playUntil(before, step.before);
        expectSame(played, straight, what);
    }
    const std::string script = played.game.script();
    played.command(PlayerCommand::Undo);
    EXPECT_EQ(played.game.script(), script) << "no skill left to take back";
}

TEST_F(RewindTest, StepsBackStopAtTheStartOfTheStage) {
    Rig played(dir("a"), log_);
    played.play("load\nwait 1000\nbutton\nwait 1600\n");
    played.command(PlayerCommand::StepBack);
    EXPECT_EQ(played.game.timers().now(), 2600) << "',' only while paused";

    played.command(PlayerCommand::Pause);
    std::vector<std::int64_t> moments;
    for (int i = 0; i < 10; ++i) {
        played.command(PlayerCommand::StepBack);
        moments.push_back(played.game.timers().now());
    }
    // Stage 1 moves every 500 ms from START at 1000: ticks at 1500, 2000, 2500.
    EXPECT_EQ(moments, (std::vector<std::int64_t>{2499, 1999, 1499, 1000, 1000, 1000, 1000, 1000,
                                                  1000, 1000}));
    Rig straight(dir("b"), log_);
    straight.play("load\nwait 1000\nbutton\n");
    expectSame(played, straight, "at START");
    EXPECT_FALSE(played.game.rewindTo(0));
}

TEST_F(RewindTest, AtRestNothingIsTakenBackButALossIs) {
    Rig played(dir("a"), log_);
    played.play("load\nwait 500\n");
    for (const PlayerCommand c : {PlayerCommand::RewindHold, PlayerCommand::Undo})
        played.command(c);
    EXPECT_FALSE(played.game.rewinding()) << "nothing to take back before START";
    EXPECT_EQ(played.game.timers().now(), 500);

    played.play("button\nwait 200000\n");
    ASSERT_EQ(played.game.state().outcome, StageOutcome::Lost);
    played.command(PlayerCommand::RewindHold);
    EXPECT_EQ(played.game.state().outcome, StageOutcome::Running) << "as if it had not been lost";
    EXPECT_TRUE(played.game.paused());
    EXPECT_LE(played.game.state().ClockTicks, played.game.state().TimeLimit);
    // Held, it goes on taking back a movement tick at a time.
    const std::int64_t first = played.game.timers().now();
    played.passReal(500);  // stage 1 moves every 500 ms
    EXPECT_EQ(played.game.timers().now(), first - 3 * 500) << "three ticks back in one interval";
    played.command(PlayerCommand::RewindRelease);
    const std::int64_t released = played.game.timers().now();
    played.passReal(5000);
    EXPECT_EQ(played.game.timers().now(), released) << "paused where it was let go";

    Rig cleared(dir("c"), log_);
    cleared.play(stageScript(1));
    ASSERT_EQ(cleared.game.state().outcome, StageOutcome::Cleared);
    EXPECT_FALSE(cleared.game.rewindTo(20'000)) << "a clear is kept";
}

TEST_F(RewindTest, AClearAfterAnUndoSavesTheTimelineAsFinallyPlayed) {
    Rig played(dir("a"), log_);
    // ROCK given by mistake at 5500, taken back; DIG chosen again.
    played.play(
        "load\nbutton\nwait 3500\npress santa(1)\nwait 2000\nclick Frame2\n"
        "press santa(1)\nwait 300\n");
    played.command(PlayerCommand::Undo);
    played.command(PlayerCommand::Pause);
    played.play(
        "click Frame4\nwait 3500\npress santa(1)\nwait 5500\nclick Frame2\n"
        "press santa(1)\nwait 60000\n");
    ASSERT_EQ(played.game.state().outcome, StageOutcome::Cleared);
    ASSERT_TRUE(played.game.lastReplay());
    EXPECT_EQ(played.progress.stage(1).tries, 1) << "a rewind is no new try";

    const std::string asPlayed =
        "load\nbutton\nwait 3500\npress santa(1)\nwait 2000\nclick Frame2\nclick Frame4\n"
        "wait 3500\npress santa(1)\nwait 5500\nclick Frame2\npress santa(1)\n";
    const std::string replay = slurp(*played.game.lastReplay());
    const std::string trace = replayed(replay);
    const std::string straight = replayed(
        asPlayed + "wait " + std::to_string(script::timeline(replay).length - 14'500) + "\n");
    EXPECT_EQ(trace, straight);
}

// The game at rest as the player left it, to hold it against what it is
// after the watching.
struct AtRest {
    explicit AtRest(const Rig& rig)
        : state(rig.game.state()),
          timers(rig.game.timers()),
          screen(rig.screen),
          script(rig.game.script()),
          record(rig.progress.stage(1)),
          paused(rig.game.paused()) {}
    GameState state;
    TimerScheduler timers;
    FormModel screen;
    std::string script;
    StageRecord record;
    bool paused;
};

std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string() + ":" + slurp(e.path()));
    std::sort(names.begin(), names.end());
    return names;
}

class WatchTest : public RewindTest {
  protected:
    // Stage 1 cleared by its script, and chosen again: its best clear is
    // the one the stage line offers.
    void clearStageOne(Rig& rig) {
        rig.play(stageScript(1));
        ASSERT_EQ(rig.game.state().outcome, StageOutcome::Cleared);
        rig.command(PlayerCommand::StageDown);
        ASSERT_EQ(rig.game.state().StageNumber, 1);
        rig.play("wait 700\n");
    }
    // Real time passes until the watched clear is over.
    static void watchToTheEnd(Rig& rig) {
        for (int i = 0; i < 400 && rig.game.state().outcome == StageOutcome::Running; ++i)
            rig.passReal(500);
    }
};

// W plays the best clear from its START to the clear, exactly as the replay
// tool's straight run of it; whatever ends it, the game is back as it was at
// rest, and neither progress nor the replays heard of it.
TEST_F(WatchTest, ABestClearPlaysToItsClearAndTheRestComesBack) {
    const std::vector<PlayerInput> endings{Event{EventKind::Button}, PlayerCommand::Sound,
                                           PlayerCommand::EndWatch, PlayerCommand::Undo,
                                           PlayerCommand::StageUp};
    for (std::size_t n = 0; n < endings.size(); ++n) {
        const std::string what = "ending " + std::to_string(n);
        Rig rig(dir("w" + std::to_string(n)), log_);
        clearStageOne(rig);
        const AtRest rest(rig);
        const std::vector<std::string> replays = filesIn(dir("w" + std::to_string(n)) / "replays");
        const std::string best =
            slurp(dir("w" + std::to_string(n)) / "replays" / "stage1-best.txt");

        rig.command(PlayerCommand::Watch);
        ASSERT_TRUE(rig.game.watching()) << what;
        EXPECT_TRUE(rig.game.overlay().replay) << what;
        EXPECT_EQ(rig.game.state().outcome, StageOutcome::Running) << what << ": from its START";
        EXPECT_FALSE(rig.game.paused()) << what;
        // The player's clicks give the watched santas nothing.
        rig.game.deliver(Event{EventKind::Press, 1}, rig.real);
        rig.game.deliver(clickEvent(Frame::Frame2), rig.real);
        watchToTheEnd(rig);
        ASSERT_EQ(rig.game.state().outcome, StageOutcome::Cleared) << what;
        EXPECT_TRUE(rig.game.watching()) << what << ": the clear stays shown";

        Rig straight(dir("s" + std::to_string(n)), log_);
        straight.play(best);
        straight.waitUntil(rig.game.timers().now());
        EXPECT_TRUE(rig.game.state() == straight.game.state()) << what << ": the rules' state";
        EXPECT_TRUE(rig.screen == straight.screen) << what << ": the screen";

        rig.game.take(endings[n], rig.real);
        EXPECT_FALSE(rig.game.watching()) << what;
        EXPECT_FALSE(rig.game.overlay().replay) << what;
        EXPECT_TRUE(rig.game.state() == rest.state) << what << ": the rules' state";
        EXPECT_TRUE(rig.game.timers() == rest.timers) << what << ": the timers";
        EXPECT_TRUE(rig.screen == rest.screen) << what << ": the screen";
        EXPECT_EQ(rig.game.script(), rest.script) << what << ": the player's timeline";
        EXPECT_EQ(rig.game.paused(), rest.paused) << what;
        EXPECT_EQ(rig.progress.stage(1).tries, rest.record.tries) << what;
        EXPECT_EQ(rig.progress.stage(1).best, rest.record.best) << what;
        EXPECT_EQ(filesIn(dir("w" + std::to_string(n)) / "replays"), replays) << what;
    }
}

// The running game's keys work on the watched clear: pause, one step,
// rewind back to its START and no further, and it plays on to the same clear.
TEST_F(WatchTest, TheRunningGamesKeysWorkOnTheWatchedClear) {
    Rig rig(dir("a"), log_);
    clearStageOne(rig);
    const std::string best = slurp(dir("a") / "replays" / "stage1-best.txt");
    rig.command(PlayerCommand::Watch);
    ASSERT_TRUE(rig.game.watching());
    const std::int64_t start = rig.game.timers().now();
    rig.passReal(6000);
    rig.command(PlayerCommand::Pause);
    const std::int64_t paused = rig.game.timers().now();
    rig.command(PlayerCommand::Step);
    EXPECT_GT(rig.game.timers().now(), paused);
    rig.command(PlayerCommand::RewindHold);
    rig.passReal(60'000);
    rig.command(PlayerCommand::RewindRelease);
    EXPECT_EQ(rig.game.timers().now(), start) << "back to the replay's START, no further";
    EXPECT_TRUE(rig.game.watching());
    rig.command(PlayerCommand::FastForward);
    EXPECT_TRUE(rig.game.watching()) << "fast-forward is a key of the running game";
    rig.command(PlayerCommand::Pause);
    watchToTheEnd(rig);
    ASSERT_EQ(rig.game.state().outcome, StageOutcome::Cleared) << "the replay's future was kept";
    Rig straight(dir("s"), log_);
    straight.play(best);
    straight.waitUntil(rig.game.timers().now());
    EXPECT_TRUE(rig.game.state() == straight.game.state());
    EXPECT_TRUE(rig.screen == straight.screen);
}

// Nothing is watched while a stage runs, without a best clear, or from a
// file that is not a replay the game can play; the game goes on untouched.
TEST_F(WatchTest, NothingToWatchLeavesTheGameAlone) {
    struct Case {
        const char* what;
        const char* best;  // the best replay's text; null: none
        bool running;
    };
    for (const Case c : {Case{"no best clear", nullptr, false},
                         Case{"a line that is no event", "load\nbutton\nfly away\n", false},
                         Case{"no load first", "button\nwait 100\n", false},
                         Case{"no START", "load\nwait 100\n", false},
                         Case{"a stage running", "load\nbutton\n", true}}) {
        Rig rig(dir(c.what), log_);
        if (c.best) {
            fs::create_directories(dir(c.what) / "replays");
            std::ofstream(dir(c.what) / "replays" / "stage1-best.txt") << c.best;
        }
        rig.play(c.running ? "load\nbutton\nwait 900\n" : "load\nwait 900\n");
        const std::string script = rig.game.script();
        const FormModel screen = rig.screen;
        rig.command(PlayerCommand::Watch);
        EXPECT_FALSE(rig.game.watching()) << c.what;
        EXPECT_FALSE(rig.game.overlay().replay) << c.what;
        EXPECT_EQ(rig.game.script(), script) << c.what;
        EXPECT_TRUE(rig.screen == screen) << c.what;
    }
    EXPECT_NE(log_.str().find("not a script the game can play"), std::string::npos) << log_.str();
}

}  // namespace
}  // namespace sledloop::player
