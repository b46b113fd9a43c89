// The solver on the rules: it clears every stage from its start, proves the
// hopeless moments hopeless, and gives up honestly when cut short.
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "platform/null/script_runner.h"
#include "solver/script_plan.h"
#include "solver/solver.h"

namespace sledloop::solver {
namespace {

using namespace std::chrono_literals;

// The moment at the end of `script`, played as the replay tool plays it.
Moment momentAfter(const std::string& script) {
    script::Script runner;
    std::size_t start = 0;
    while (start < script.size()) {
        std::size_t end = script.find('\n', start);
        if (end == std::string::npos) end = script.size();
        EXPECT_EQ(runner.feed(std::string_view(script).substr(start, end - start)),
                  script::Script::Step::Continue)
            << runner.error();
        start = end + 1;
    }
    return momentOf(runner.game());
}

std::string stageStart(int stage) {
    return "load\nstage " + std::to_string(stage) + "\nbutton\n";
}

// The budget only caps a search that goes wrong; a correct one ends long before.
constexpr auto kGenerous = 60s;

TEST(Solver, ClearsTheStagesFromTheirStartWithPlansTheReplayConfirms) {
    // The stages it clears in a fraction of a second; stages 3 and 9 take
    // seconds and 6 and 7 are not yet found within a minute, which the
    // benchmark tells (docs/performance.md).
    for (int stage : {1, 2, 4, 5, 8}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const std::string start = stageStart(stage);
        const Moment from = momentAfter(start);
        const Answer answer = solve(from, {kGenerous, Goal::First, nullptr});
        ASSERT_EQ(answer.verdict, Verdict::Plan);
        EXPECT_FALSE(answer.steps.empty());  // no stage clears by itself
        EXPECT_GT(answer.clearTime, from.timers.now());

        const std::string whole = start + continuation(from, answer);
        EXPECT_TRUE(clearsStage(whole)) << whole;
        // The plan played alone from its moment clears too, at the time it said.
        std::string trace, error;
        ASSERT_EQ(script::runScript(whole + "state\n", trace, error), script::Status::Done);
        EXPECT_NE(trace.find("state StageNumber=" + std::to_string(stage + 1) + " "),
                  std::string::npos);
    }
}

TEST(Solver, FromAMidwayMomentOfAStageScriptThePlanStillClears) {
    // Stage 1 after its first dig: the rest is the solver's.
    const std::string cut = "load\nbutton\nwait 3500\npress santa(1)\nwait 2000\n";
    const Moment from = momentAfter(cut);
    const Answer answer = solve(from, {kGenerous, Goal::First, nullptr});
    ASSERT_EQ(answer.verdict, Verdict::Plan);
    for (const Step& step : answer.steps)
        EXPECT_GE(step.time, from.timers.now());
    EXPECT_TRUE(clearsStage(cut + continuation(from, answer)));
}

TEST(Solver, ProvesTheHopelessMomentsHopeless) {
    struct Case {
        const char* name;
        const char* script;
    };
    // Stage 1 is lost when the clock passes 80, 72 s after START.
    const Case cases[] = {
        {"two seconds before the limit, nobody off the top floor", "load\nbutton\nwait 70000\n"},
        {"the stage already lost", "load\nbutton\nwait 73000\n"},
        {"no stage started", "load\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Answer answer = solve(momentAfter(c.script), {kGenerous, Goal::First, nullptr});
        EXPECT_EQ(answer.verdict, Verdict::NoPlan);
        EXPECT_TRUE(answer.steps.empty());
    }
}

TEST(Solver, AStageAlreadyClearedNeedsNothingMore) {
    const Answer answer = solve(momentAfter("load\nbutton\nwait 3500\npress santa(1)\nwait "
                                            "5500\npress santa(1)\nwait 5500\nclick Frame2\npress "
                                            "santa(1)\nwait 40000\n"),
                                {kGenerous, Goal::First, nullptr});
    EXPECT_EQ(answer.verdict, Verdict::Plan);
    EXPECT_TRUE(answer.steps.empty());
}

TEST(Solver, ACancelledOrStarvedSearchAnswersNotFound) {
    const Moment from = momentAfter(stageStart(3));
    const std::atomic<bool> cancelled{true};
    EXPECT_EQ(solve(from, {kGenerous, Goal::First, &cancelled}).verdict, Verdict::NotFound);
    // Stage 3 takes far more than a millisecond of search.
    EXPECT_EQ(solve(from, {1ms, Goal::First, nullptr}).verdict, Verdict::NotFound);
}

TEST(Solver, TheGoalsImproveOnTheFirstPlan) {
    // The goals search on for as long as the budget lasts: stage 8's first
    // plan takes milliseconds, a few seconds leave room for better ones.
    const Moment from = momentAfter(stageStart(8));
    const Answer first = solve(from, {kGenerous, Goal::First, nullptr});
    const Answer earliest = solve(from, {5s, Goal::Earliest, nullptr});
    const Answer fewest = solve(from, {5s, Goal::Fewest, nullptr});
    ASSERT_EQ(first.verdict, Verdict::Plan);
    ASSERT_EQ(earliest.verdict, Verdict::Plan);
    ASSERT_EQ(fewest.verdict, Verdict::Plan);
    EXPECT_LE(earliest.clearTime, first.clearTime);
    EXPECT_LE(fewest.steps.size(), first.steps.size());
    EXPECT_TRUE(clearsStage(stageStart(8) + continuation(from, earliest)));
    EXPECT_TRUE(clearsStage(stageStart(8) + continuation(from, fewest)));
}

TEST(Solver, AMomentFromTheStateAloneKeepsJustReleasedSantasOutOfReach) {
    script::Script runner;
    for (const char* line : {"load", "stage 2", "button", "wait 1000"})
        runner.feed(line);
    // Slot 1 was released by the clock's tick at 1000 and stage 2 moves it
    // first at 1200: the window's sprite still lies under the panel.
    const HeadlessGame& game = runner.game();
    ASSERT_EQ(game.state.SantaState[1], StateFalling);
    const Moment exact = momentOf(game);
    const Moment derived = momentOf(game.state, game.ports.timers());
    EXPECT_FALSE(exact.sprites[1].top < 480 && exact.sprites[1].shown);
    EXPECT_FALSE(derived.sprites[1].shown);
}

}  // namespace
}  // namespace sledloop::solver
