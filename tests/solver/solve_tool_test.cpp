// sledloop-solve as a process: its plans clear their stages in
// sledloop-replay, and its exit statuses say what happened.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "support/slurp.h"
#include "support/system.h"

namespace {

// Exit status and the captured standard output and standard error of one run.
struct ToolRun {
    int status;
    std::string out, err;
};

// Each call gets its own three files, named after the process id and a counter (as
// solve_1234_3.in), so runs in this process or in others never share them; input is fed through
// the .in file and all three are removed after reading.
ToolRun run(std::vector<std::string> argv, const std::string& input = "") {
    static int calls = 0;
    const std::string stem = ::testing::TempDir() + "solve_" +
                             std::to_string(sledloop::testing::processId()) + "_" +
                             std::to_string(++calls);
    const std::string in = stem + ".in", out = stem + ".out", err = stem + ".err";
    std::ofstream(in, std::ios::binary) << input;
    const int status = sledloop::testing::runProgram(argv, {in, out, err});
    ToolRun result{status, sledloop::testing::slurp(out), sledloop::testing::slurp(err)};
    for (const std::string& path : {in, out, err})
        std::remove(path.c_str());
    return result;
}

ToolRun solve(std::vector<std::string> args, const std::string& input = "") {
    // The solver's own path goes in front as argv[0].
    args.insert(args.begin(), SLEDLOOP_SOLVE);
    return run(args, input);
}

// The state line sledloop-replay writes after the whole script.
std::string finalState(const std::string& script) {
    // A state line is appended so the replay tool prints its state after the script.
    const ToolRun replay = run({SLEDLOOP_REPLAY}, script + "state\n");
    EXPECT_EQ(replay.status, 0) << replay.err;
    const std::size_t at = replay.out.rfind("state StageNumber=");
    // Keeps the last state line up to its newline; with no newline, find gives npos and substr
    // runs to the end; with no state line the result is empty.
    return at == std::string::npos ? "" : replay.out.substr(at, replay.out.find('\n', at) - at);
}

TEST(SolveTool, PlansForAStageClearItInTheReplayTool) {
    for (const char* stage : {"1", "4"}) {
        SCOPED_TRACE(stage);
        const ToolRun plan = solve({"--stage", stage});
        ASSERT_EQ(plan.status, 0) << plan.err;
        // rfind at position 0 is a prefix test: the plan must open with load, the stage and
        // button.
        EXPECT_EQ(plan.out.rfind("load\nstage " + std::string(stage) + "\nbutton\n", 0), 0u);
        EXPECT_NE(plan.out.find("press santa("), std::string::npos);
        const std::string next = std::to_string(std::stoi(stage) + 1);
        // A plan for stage 4 must leave the replay on "state StageNumber=5 ".
        EXPECT_EQ(finalState(plan.out).rfind("state StageNumber=" + next + " ", 0), 0u) << plan.out;
    }
}

TEST(SolveTool, ContinuesAReplayCutShort) {
    // The start of stage 1's script, cut after its first dig.
    const std::string cut = "load\nbutton\nwait 3500\npress santa(1)\nwait 1200\n";
    // "-" reads the script from standard input.
    const ToolRun plan = solve({"-", "--goal", "fewest"}, cut);
    ASSERT_EQ(plan.status, 0) << plan.err;
    // No load in the output: the plan only continues the cut script.
    EXPECT_EQ(plan.out.find("load"), std::string::npos);  // only what follows the input
    EXPECT_EQ(finalState(cut + plan.out).rfind("state StageNumber=2 ", 0), 0u) << plan.out;
}

TEST(SolveTool, ExitStatuses) {
    const std::string missing = ::testing::TempDir() + "no_such_script.txt";
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string input;
        int status;
        const char* err;  // a part of the message
    };
    // Statuses in these cases: 2 for bad arguments or a malformed line, 1 for an unreadable file,
    // 3 when no plan exists, 4 when the budget runs out.
    const Case cases[] = {
        {"malformed line", {"-"}, "load\nbutton\nwait soon\n", 2, "line 3:"},
        {"unreadable", {missing}, "", 1, "no_such_script.txt"},
        {"no arguments", {}, "", 2, "usage"},
        {"unknown goal", {"--goal", "best", "-"}, "", 2, "--goal"},
        {"stage out of range", {"--stage", "10"}, "", 2, "--stage"},
        {"bad budget", {"--budget-ms", "soon", "--stage", "1"}, "", 2, "--budget-ms"},
        {"stage lost", {"-"}, "load\nbutton\nwait 73000\n", 3, "no plan"},
        {"hopeless", {"-"}, "load\nbutton\nwait 70000\n", 3, "no plan"},
        {"unloaded", {"-"}, "load\nbutton\nunload\n", 3, "unload"},
        {"starved", {"--budget-ms", "1", "--stage", "3"}, "", 4, "within 1 ms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun r = solve(c.args, c.input);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
        // On every failure nothing is printed to standard output.
        EXPECT_TRUE(r.out.empty());
    }
}

}  // namespace
