// sledloop-solve: from the end of a replay script, or from the start of a
// stage, prints the lines that, appended to the script, clear the stage in
// sledloop-replay; it plays them itself first to be sure.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/null/script_runner.h"
#include "platform/store/line_reader.h"
#include "platform/store/system_files.h"
#include "replay/binary_stdio.h"
#include "solver/script_plan.h"
#include "solver/solver.h"
#include "stages/catalogue.h"

namespace {

using namespace sledloop;

constexpr const char* kUsage =
    "usage: sledloop-solve [--budget-ms MS] [--goal first|earliest|fewest] [--stage N] [SCRIPT]\n"
    "  Prints the replay lines that, appended to SCRIPT (or, with --stage, to the\n"
    "  start of stage N), clear the stage. Exit 0 with a plan, 3 when no plan\n"
    "  exists, 4 when none was found within the budget, 2 on a malformed script\n"
    "  or usage, 1 when the script cannot be read.\n";

// ExitPlan also covers --help and an already cleared stage, both of which print no plan.
enum Exit { ExitPlan = 0, ExitUnreadable = 1, ExitMalformed = 2, ExitNoPlan = 3, ExitNotFound = 4 };

// The defaults are a 5000 ms budget and the First goal. A stage of 0 means --stage was not given,
// and a null script means no script argument.
struct Args {
    long long budgetMs = 5000;
    solver::Goal goal = solver::Goal::First;
    int stage = 0;
    const char* script = nullptr;
};

// Accepts only a whole base-10 number within [min, max]. For example, "12x" fails because end
// stops at 'x', "" fails because end == text, and overflow fails through ERANGE. On failure, out
// is left unchanged.
bool number(const char* text, long long min, long long max, long long& out) {
    char* end = nullptr;
    errno = 0;
    const long long n = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || n < min || n > max) return false;
    out = n;
    return true;
}

// Nothing on success; otherwise the reason for the usage error.
std::string parseArgs(int argc, char** argv, Args& args) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // An option with no value after it falls through to the unknown-option branch, so a
        // trailing "--goal" is reported as "unknown option --goal".
        const bool hasValue = i + 1 < argc;
        if (arg == "--budget-ms" && hasValue) {
            if (!number(argv[++i], 1, 3600000, args.budgetMs))
                return "--budget-ms takes 1 to 3600000";
        } else if (arg == "--goal" && hasValue) {
            const std::string_view goal = argv[++i];
            if (goal == "first") {
                args.goal = solver::Goal::First;
            } else if (goal == "earliest") {
                args.goal = solver::Goal::Earliest;
            } else if (goal == "fewest") {
                args.goal = solver::Goal::Fewest;
            } else {
                return "--goal takes first, earliest or fewest";
            }
        } else if (arg == "--stage" && hasValue) {
            long long stage = 0;
            if (!number(argv[++i], 1, kStageCount, stage)) return "--stage takes 1 to 9";
            args.stage = static_cast<int>(stage);
        } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
            return "unknown option " + std::string(arg);
        } else if (args.script == nullptr) {
            args.script = argv[i];
        } else {
            return "more than one script";
        }
    }
    return {};
}

// Feeds `text` line by line; false on a malformed line (the message is written).
bool feedAll(script::Script& runner, std::string_view text, bool& stopped) {
    // Splits on '\n' and feeds each piece, including a last piece with no newline. "a\n\nb" feeds
    // "a", "" and "b". Each output is taken and dropped, because only the plan's lines are
    // printed. Once stopped is set, this call and later ones feed nothing more.
    while (!text.empty() && !stopped) {
        const std::size_t end = text.find('\n');
        const auto step = runner.feed(text.substr(0, end));
        // Skips the newline too. With no newline left, the rest of the text was the last piece.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        runner.takeOutput();
        if (step == script::Script::Step::Malformed) {
            std::fprintf(stderr, "sledloop-solve: %s\n", runner.error().c_str());
            return false;
        }
        if (step == script::Script::Step::Stop) stopped = true;
    }
    return true;
}

// Reads the whole script; an exit status when it cannot.
int readScript(const char* name, std::string& text) {
    // Rebuilds the script with '\n' after every line, so a final line without a newline gains one
    // before it is later joined to the plan.
    const bool fromStdin = std::strcmp(name, "-") == 0;
    std::FILE* in = fromStdin ? stdin : std::fopen(name, "rb");
    if (in == nullptr) {
        std::fprintf(stderr, "sledloop-solve: %s: %s\n", name, std::strerror(errno));
        return ExitUnreadable;
    }
    store::LineReader reader(in, store::kMaxScriptLine, store::kMaxScriptBytes);
    std::string line;
    long long lineNo = 0;
    // -1 means keep reading. Each non-Line result sets a status: End gives 0, TooLong gives 2, and
    // TooMuch or Failed gives 1.
    int status = -1;
    while (status < 0) {
        errno = 0;
        const store::LineReader::Got got = reader.next(line);
        ++lineNo;
        switch (got) {
            case store::LineReader::Got::Line:
                text += line;
                text += '\n';
                break;
            case store::LineReader::Got::End:
                status = ExitPlan;
                break;
            case store::LineReader::Got::TooLong:
                std::fprintf(stderr, "sledloop-solve: line %lld: longer than %zu bytes\n", lineNo,
                             store::kMaxScriptLine);
                status = ExitMalformed;
                break;
            case store::LineReader::Got::TooMuch:
                std::fprintf(stderr, "sledloop-solve: %s: longer than %zu bytes\n", name,
                             store::kMaxScriptBytes);
                status = ExitUnreadable;
                break;
            case store::LineReader::Got::Failed:
                std::fprintf(stderr, "sledloop-solve: %s: %s\n", name,
                             std::strerror(errno != 0 ? errno : EIO));
                status = ExitUnreadable;
                break;
        }
    }
    if (!fromStdin) std::fclose(in);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    sledloop::replay::useBinaryStdio();
    // Help is honoured only as the sole argument. Among other arguments, "--help" is an unknown
    // option.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return ExitPlan;
    }
    Args args;
    if (const std::string bad = parseArgs(argc, argv, args); !bad.empty()) {
        std::fprintf(stderr, "sledloop-solve: %s\n%s", bad.c_str(), kUsage);
        return ExitMalformed;
    }
    // With neither --stage nor a script there is nothing to start from, so the usage text goes to
    // stderr with exit status 2.
    if (args.stage == 0 && args.script == nullptr) {
        std::fputs(kUsage, stderr);
        return ExitMalformed;
    }

    std::string input;
    // With only --stage, input stays empty and the runner starts from a fresh game.
    if (args.script != nullptr) {
        if (const int status = readScript(args.script, input); status != ExitPlan) return status;
    }
    script::Script runner;
    bool stopped = false;
    if (!feedAll(runner, input, stopped)) return ExitMalformed;
    // After a Stop, nothing appended could play, so no plan exists and the exit status is 3.
    if (stopped) {
        std::fputs("sledloop-solve: the script unloads the window; nothing after it plays\n",
                   stderr);
        return ExitNoPlan;
    }

    // What the lines start with when no stage runs at the end of the input.
    std::string prefix;
    // The prefix depends on the state after the whole input. StageNumber 0 adds a "load" line.
    // --stage needs no stage running and adds the stage choice and a button press. Otherwise
    // Cleared exits 0 with nothing printed, Lost exits 3, any other non-running outcome adds a
    // button press, and a running stage adds nothing.
    const GameState& state = runner.game().state;
    const bool atRest = state.outcome != StageOutcome::Running;
    if (state.StageNumber == 0) prefix += "load\n";
    if (args.stage != 0) {
        if (!atRest) {
            std::fputs("sledloop-solve: --stage: a stage is still running at the script's end\n",
                       stderr);
            return ExitMalformed;
        }
        prefix += "stage " + std::to_string(args.stage) + "\nbutton\n";
    } else if (state.outcome == StageOutcome::Cleared) {
        std::fputs("sledloop-solve: the stage is already cleared\n", stderr);
        return ExitPlan;
    } else if (state.outcome == StageOutcome::Lost) {
        std::fputs("sledloop-solve: the stage is lost: no plan exists\n", stderr);
        return ExitNoPlan;
    } else if (atRest) {
        prefix += "button\n";
    }
    // Played on the same runner, so the solver starts from the state after the prefix. The prefix
    // is also printed ahead of the plan's lines.
    if (!feedAll(runner, prefix, stopped)) return ExitMalformed;

    const solver::Moment from = solver::momentOf(runner.game());
    solver::Options options;
    options.budget = std::chrono::milliseconds(args.budgetMs);
    options.goal = args.goal;
    // A monotonic clock times only the search, for the messages below.
    const auto started = std::chrono::steady_clock::now();
    const solver::Answer answer = solver::solve(from, options);
    const long long tookMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now() - started)
                                 .count();

    if (answer.verdict == solver::Verdict::NoPlan) {
        std::fprintf(stderr,
                     "sledloop-solve: no plan exists: these santas can no longer be saved "
                     "(%lld ms)\n",
                     tookMs);
        return ExitNoPlan;
    }
    if (answer.verdict == solver::Verdict::NotFound) {
        // Reports the budget rather than the time taken, since the search used up the budget.
        std::fprintf(stderr, "sledloop-solve: no plan found within %lld ms\n", args.budgetMs);
        return ExitNotFound;
    }
    // The printed lines are the prefix plus the solver's continuation. They are checked by
    // replaying the whole input followed by these lines, and any mismatch exits 4 without
    // printing.
    const std::string lines = prefix + solver::continuation(from, answer);
    if (!solver::clearsStage(input + lines)) {
        std::fputs(
            "sledloop-solve: the plan found does not clear the stage when replayed; "
            "nothing printed\n",
            stderr);
        return ExitNotFound;
    }
    // Both a short write and a failed flush exit 1, so a partial plan is never reported as
    // success.
    if (std::fwrite(lines.data(), 1, lines.size(), stdout) != lines.size() ||
        std::fflush(stdout) != 0) {
        std::fprintf(stderr, "sledloop-solve: cannot write the output: %s\n", std::strerror(errno));
        return ExitUnreadable;
    }
    // The summary goes to stderr, so stdout holds only script lines that can be appended to the
    // script as they are.
    std::fprintf(stderr, "sledloop-solve: %zu presses, cleared at %lld ms of game time (%lld ms)\n",
                 answer.steps.size(), static_cast<long long>(answer.clearTime), tookMs);
    return ExitPlan;
}
