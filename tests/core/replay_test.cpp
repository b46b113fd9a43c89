// sledloop-replay: the script language, what the window delivers, the
// virtual clock, the tool's exit statuses and the stage scripts.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/null/script_runner.h"
#include "support/slurp.h"
#include "support/system.h"

namespace sledloop::script {
namespace {

// Runs a whole script and returns what it printed. Any status other than Done fails the calling
// test with the runner's error text, but the output gathered up to that point is still returned.
std::string trace(std::string_view script) {
    std::string out, error;
    EXPECT_EQ(runScript(script, out, error), Status::Done) << error;
    return out;
}

TEST(ReplayParse, AcceptsTheLanguageAndEchoesItCanonically) {
    struct Case {
        const char* line;
        const char* canonical;  // nullptr: a blank line
    };
    // Canonical form drops surrounding spaces and tabs and one trailing carriage return. It also
    // joins the blanks between words into one space and strips leading zeros, so "Frame001"
    // becomes "Frame1" and "wait 0000" becomes "wait 0". A line that is empty, or whose first
    // non-blank character is '#', parses as Blank even if the rest would be a valid event.
    const Case cases[] = {
        {"load", "load"},
        {"  \tbutton \t ", "button"},
        {"click Frame4\r", "click Frame4"},
        {"dblclick  Frame001", "dblclick Frame1"},
        {"press santa(007)", "press santa(7)"},
        {"hover santa(20)", "hover santa(20)"},
        {"tick Timer3", "tick Timer3"},
        {"stage 9", "stage 9"},
        {"stage\t007", "stage 7"},
        {"wait 0000", "wait 0"},
        {"wait 100000000", "wait 100000000"},
        {"state", "state"},
        {"unload", "unload"},
        {"", nullptr},
        {"   \t", nullptr},
        {"\r", nullptr},
        {"  # press santa(99) is no event", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Parsed parsed = parseLine(c.line);
        if (c.canonical == nullptr) {
            EXPECT_TRUE(std::holds_alternative<Blank>(parsed));
            continue;
        }
        // ASSERT rather than EXPECT, so std::get is never reached on a variant that does not hold
        // an Event.
        ASSERT_TRUE(std::holds_alternative<Event>(parsed));
        EXPECT_EQ(canonical(std::get<Event>(parsed)), c.canonical);
    }
}

TEST(ReplayParse, RefusesEverythingElse) {
    // The refusals mark the accepted ranges: frames 1 to 4, santas 0 to 20, timers 1 to 3, stages
    // 1 to 9, and waits of plain decimal digits up to 100000000. Names are case-sensitive. Each
    // event takes exactly the argument it needs, no more and no fewer. A '#' after an event is not
    // a comment, only one trailing carriage return is stripped, and a vertical tab does not
    // separate words.
    const char* lines[] = {
        "Load",           "loads",
        "load now",       "click",
        "click Frame0",   "click Frame5",
        "click frame1",   "click Frame",
        "click Frame+1",  "press santa(21)",
        "press santa()",  "press santa(1",
        "press santa 1",  "press santa(-1)",
        "hover santa(x)", "tick Timer0",
        "tick Timer4",    "tick",
        "wait",           "wait -5",
        "wait +5",        "wait 5ms",
        "wait 100000001", "wait 99999999999999999999999",
        "wait 1.5",       "wait 0x10",
        "state now",      "button # comment",
        "stage",          "stage 0",
        "stage 10",       "stage Stage1",
        "stage 1 2",      "stage -1",
        "\xff",           "load\r\r",
        "wait\v5",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const Parsed parsed = parseLine(line);
        ASSERT_TRUE(std::holds_alternative<Malformed>(parsed));
        // Every refusal carries a reason; runScript reports it after the line number.
        EXPECT_FALSE(std::get<Malformed>(parsed).reason.empty());
    }
}

TEST(Replay, MalformedLineStopsWithItsNumberAndKeepsTheOutput) {
    std::string out, error;
    EXPECT_EQ(runScript("load\n\n# fine\nclick Frame9\nbutton\n", out, error), Status::Malformed);
    EXPECT_EQ(out, "> 0 load\nshow Label4\ntext Label4 \"STAGE  1\"\n");
    EXPECT_EQ(error.rfind("line 4: ", 0), 0u) << error;
}

TEST(Replay, UnloadEndsTheScript) {
    // Lines after unload are not even parsed. "click Frame99" would be malformed, yet trace still
    // expects Done.
    EXPECT_EQ(
        trace("load\nunload\nbutton\nclick Frame99\n"),
        "> 0 load\nshow Label4\ntext Label4 \"STAGE  1\"\n> 0 unload\nmci stop \"bgm.wav\"\n");
}

TEST(Replay, StoppedTimersDoNotTick) {
    // Before load no timer runs, so neither an explicit tick nor a wait produces an echo.
    EXPECT_EQ(trace("tick Timer1\ntick Timer2\ntick Timer3\nwait 5000\n"), "");
    const std::string out = trace("load\nbutton\ntick Timer3\n");
    // Once START has run, a Timer3 tick is delivered and echoed, and it answers by playing
    // bgm.wav.
    EXPECT_TRUE(out.ends_with("> 0 tick Timer3\nmci play \"bgm.wav\"\n")) << out;
}

TEST(Replay, SpritesReceiveMouseEventsOnlyWhenShownAndAboveThePanel) {
    // Before the start every sprite lies under the panel, 0..9 shown, 10..20 hidden.
    EXPECT_EQ(
        trace("load\nbutton\npress santa(1)\nhover santa(1)\nhover santa(15)\n").find("> 0 press"),
        std::string::npos);
    // Released and moved onto the field, a sprite answers.
    const std::string out = trace("load\nbutton\nwait 1000\nhover santa(1)\nhover santa(2)\n");
    // 64 32 is column 4 times 16 and row 2 times 16, where the state dump places santa 1 after one
    // second. It is drawn with DIG's picture, the skill chosen on stage 1. Santa 2 is not yet out,
    // so its hover adds nothing and santa 1's paint ends the output.
    EXPECT_TRUE(out.ends_with("> 1000 hover santa(1)\npaint Picture4 64 32\n")) << out;
}

// The player's stage choice: only at rest, the banner as load shows it, and
// the next START starts the chosen stage.
TEST(Replay, StageChoiceAtRest) {
    struct Case {
        const char* script;
        const char* expected;  // the end of the output
    };
    // Each case only checks that the expected text occurs somewhere in the output. The state line
    // is matched by its prefix, up to the stage number and a space.
    const Case cases[] = {
        {"load\nstage 4\n", "> 0 stage 4\nshow Label4\ntext Label4 \"STAGE  4\"\n"},
        {"load\nstage 1\nstage 9\nbutton\nstate\n", "> 0 state\nstate StageNumber=9 "},
        // Running: dropped without a trace.
        {"load\nbutton\nwait 100\nstage 5\nstate\n", "> 100 state\nstate StageNumber=1 "},
        // After a loss the stage at rest can be changed again.
        {"load\nbutton\nwait 75000\nstage 3\n",
         "> 75000 stage 3\nshow Label4\ntext Label4 \"STAGE  3\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const std::string out = trace(c.script);
        EXPECT_NE(out.find(c.expected), std::string::npos) << out.substr(out.size() - 300);
    }
}

TEST(Replay, WaitDeliversTicksInOrderAndEchoesThemAtTheirTimes) {
    // 999 plus 1 brings the virtual clock to 1000, with the state dump in between, echoed at 999.
    const std::string out = trace("load\nbutton\nwait 999\nstate\nwait 1\n");
    std::vector<std::string> echoes;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        // Keeps only the echoes of timer events; the script's own wait, state and button echoes
        // are dropped.
        if (line.rfind("> ", 0) == 0 && line.find("tick") != std::string::npos)
            echoes.push_back(line);
    }
    // Timer3 runs every 2000 ms, so it has no tick yet. At 1000, Timer1 is delivered before Timer2
    // because equal due times go in timer order.
    EXPECT_EQ(echoes, (std::vector<std::string>{"> 500 tick Timer2", "> 1000 tick Timer1",
                                                "> 1000 tick Timer2"}));
    EXPECT_NE(out.find("> 999 state\n"), std::string::npos);
}

TEST(Replay, StateDumpFormat) {
    const std::string out = trace("load\nbutton\nwait 1000\nstate\n");
    // The dump follows its own echo line; reading from there skips everything printed before.
    const auto at = out.find("> 1000 state\n");
    ASSERT_NE(at, std::string::npos);
    std::istringstream in(out.substr(at));
    std::string line;
    std::getline(in, line);
    std::getline(in, line);
    // One Timer1 tick has raised ClockTicks from the 9 that SetStage sets to 10. SkillStock lists
    // stage 1's stock in skill order, BRIDGE, ROCK, JUMP, DIG.
    EXPECT_EQ(line,
              "state StageNumber=1 SelectedSkill=3 LastSantaIndex=5 ClockTicks=10 TimeLimit=80 "
              "SkillStock=0,1,0,2");
    std::getline(in, line);
    EXPECT_EQ(line, "santa 0 col=4 row=1 dx=0 dy=0 state=0");
    std::getline(in, line);
    EXPECT_EQ(line, "santa 1 col=4 row=2 dx=0 dy=1 state=1");
    // Reads santas 2 to 20, leaving the line of slot 20 in line.
    for (int k = 2; k <= 20; ++k)
        std::getline(in, line);
    EXPECT_EQ(line, "santa 20 col=0 row=0 dx=0 dy=0 state=0");
    std::getline(in, line);
    // The cells line lists only non-empty cells as col,row=code, row by row and by column within a
    // row. So 57,5 comes before 0,6.
    EXPECT_EQ(line.rfind("cells 0,5=1 1,5=1 57,5=1 58,5=1 0,6=1 ", 0), 0u);
    EXPECT_TRUE(line.ends_with(" 57,28=1 58,28=1 59,28=1")) << line.substr(line.size() - 40);
    // The cells line is the last one the dump prints.
    EXPECT_FALSE(std::getline(in, line));

    // Before load the dump still ends with a cells line, which is empty.
    EXPECT_TRUE(trace("state\n").ends_with("\ncells\n"));
}

// A santa of stage 1 that has turned at the left post, dug through at
// column 2 and given ROCK while it falls would write column -1: the map
// keeps the rest of that wall and nothing outside it is touched.
TEST(Replay, RockBesideTheLeftEdgeWritesOnlyInsideTheMap) {
    const std::string out = trace(
        "load\nbutton\nwait 57000\npress santa(1)\nwait 2500\nclick Frame2\npress "
        "santa(1)\nstate\n");
    // The wall drawn at 0 176 is column 0, row 11 on the 16-pixel grid, the one column of the rock
    // block left of the santa that lies inside the map.
    EXPECT_NE(out.find("> 59500 press santa(1)\npaint WALL 0 176\npicture santa(1) santa(0)\n"),
              std::string::npos);
    // ROCK for a falling santa takes the left case, so santa 1 ends up walking right, dx=1, from
    // column 2.
    EXPECT_NE(out.find("santa 1 col=2 row=11 dx=1 dy=0 state=2\n"), std::string::npos);
    EXPECT_NE(out.find(" 0,10=1 1,10=1 "), std::string::npos);
    EXPECT_NE(out.find(" 0,11=1 1,11=1 "), std::string::npos);
}

// --- the tool itself -------------------------------------------------------

struct ToolRun {
    int status;
    std::string out, err;
};

// Writes the input to a file and runs the tool built as SLEDLOOP_REPLAY, with the arguments split
// on whitespace. The tool's three standard streams are bound to the in, out and err files. Both
// outputs are then read back and all three files are removed.
ToolRun runTool(const std::string& args, const std::string& input = "") {
    // Test cases run as processes of their own, side by side: names of their own.
    static int calls = 0;
    const std::string stem = ::testing::TempDir() + "replay_" +
                             std::to_string(sledloop::testing::processId()) + "_" +
                             std::to_string(++calls);
    const std::string in = stem + ".in", out = stem + ".out", err = stem + ".err";
    // Binary mode, so NUL bytes and line endings reach the tool unchanged.
    std::ofstream(in, std::ios::binary) << input;
    std::vector<std::string> argv{SLEDLOOP_REPLAY};
    std::istringstream words(args);
    for (std::string word; words >> word;)
        argv.push_back(word);
    const int status = sledloop::testing::runProgram(argv, {in, out, err});
    using sledloop::testing::slurp;
    ToolRun run{status, slurp(out), slurp(err)};
    for (const std::string& path : {in, out, err})
        std::remove(path.c_str());
    return run;
}

TEST(ReplayTool, ExitStatuses) {
    // With no argument the script is read from standard input; success is status 0 with nothing on
    // stderr.
    const ToolRun ok = runTool("", "load\nstate\n");
    EXPECT_EQ(ok.status, 0);
    EXPECT_EQ(ok.out.rfind("> 0 load\n", 0), 0u);
    EXPECT_TRUE(ok.err.empty());

    const ToolRun bad = runTool("", "load\n\nwait soon\nbutton\n");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "> 0 load\nshow Label4\ntext Label4 \"STAGE  1\"\n");
    EXPECT_EQ(bad.err.rfind("sledloop-replay: line 3: ", 0), 0u) << bad.err;

    // A path that cannot be opened gives status 1, with the system's message after the program
    // name and the path.
    const ToolRun missing = runTool("/nonexistent/script.txt");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "sledloop-replay: /nonexistent/script.txt: No such file or directory\n");

    // A directory also gives status 1 and prints nothing to stdout.
    const ToolRun directory = runTool("/");
    EXPECT_EQ(directory.status, 1);
    EXPECT_EQ(directory.err.rfind("sledloop-replay: /: ", 0), 0u) << directory.err;
    EXPECT_TRUE(directory.out.empty());

    // Two arguments are a usage error, which also gives status 2.
    const ToolRun usage = runTool("a b");
    EXPECT_EQ(usage.status, 2);
    EXPECT_NE(usage.err.find("usage"), std::string::npos);
}

TEST(ReplayTool, LastLineWithoutNewlineAndBinaryBytes) {
    EXPECT_EQ(runTool("", "load\nstate").status, 0);
    const ToolRun nul = runTool("", std::string("load\nbut\0ton\n", 13));
    EXPECT_EQ(nul.status, 2);
    EXPECT_EQ(nul.err.rfind("sledloop-replay: line 2: ", 0), 0u);
}

// Every stage of the catalogue can be played to its end: the script for
// stage n plays from the window's load and clears stages 1 to n.
TEST(StageScripts, EachClearsItsStage) {
    // Each stage script must finish with status 0. Its last state dump must report the next stage,
    // and the next stage's banner must have been shown.
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        const std::string path =
            std::string(SLEDLOOP_STAGES) + "/stage" + std::to_string(n) + ".txt";
        const ToolRun run = runTool(path);
        ASSERT_EQ(run.status, 0) << run.err;
        // rfind finds the last dump, because every dump's first line starts with "state ".
        const auto last = run.out.rfind("\nstate ");
        ASSERT_NE(last, std::string::npos);
        const std::string want = "\nstate StageNumber=" + std::to_string(n + 1) + " ";
        EXPECT_EQ(run.out.compare(last, want.size(), want), 0)
            << run.out.substr(last, run.out.find('\n', last + 1) - last);
        EXPECT_NE(run.out.find("text Label4 \"Stage  " + std::to_string(n + 1) + "\""),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace sledloop::script
