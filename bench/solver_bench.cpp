// The solver from the start of each stage: median and worst of several runs,
// the presses of the plan and the moments searched.
// Usage: solver_bench [RUNS [BUDGET_MS]]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/null/script_runner.h"
#include "solver/script_plan.h"
#include "solver/solver.h"

// Builds each stage 1 to 9 through the script runner, times the solver RUNS times from the moment
// just after START, and prints one Markdown table row per stage.
int main(int argc, char** argv) {
    using namespace sledloop;
    // atoi gives 0 for text that is not a number, so max turns that into a single run; the default
    // is 5.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    // The budget of each solve call, in ms: at least 1, 10000 when not given.
    const long budgetMs = argc > 2 ? std::max(1L, std::atol(argv[2])) : 10000;
    std::printf("| stage | answer | presses | median | worst | moments searched |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (int stage = 1; stage <= 9; ++stage) {
        script::Script runner;
        for (const std::string& line :
             {std::string("load"), "stage " + std::to_string(stage), std::string("button")})
            runner.feed(line);
        // Taken once per stage, so every timed run searches from the same moment.
        const solver::Moment from = solver::momentOf(runner.game());
        std::vector<double> ms;
        solver::Answer answer;
        for (int r = 0; r < runs; ++r) {
            const auto t0 = std::chrono::steady_clock::now();
            // Only the last run's answer is kept, so the row's verdict, presses and moments
            // searched come from it.
            answer = solver::solve(from, {std::chrono::milliseconds(budgetMs)});
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count());
        }
        // After sorting, ms[size / 2] is the median (for 4 runs, index 2, the third fastest) and
        // back() the worst.
        std::sort(ms.begin(), ms.end());
        // Any verdict other than Plan or NoPlan prints as "not found".
        const char* verdict = answer.verdict == solver::Verdict::Plan     ? "plan"
                              : answer.verdict == solver::Verdict::NoPlan ? "no plan"
                                                                          : "not found";
        std::printf("| %d | %s | %zu | %.0f ms | %.0f ms | %lld |\n", stage, verdict,
                    answer.steps.size(), ms[ms.size() / 2], ms.back(),
                    static_cast<long long>(answer.nodes));
    }
    return 0;
}
