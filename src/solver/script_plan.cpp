/*
 * Turns a headless game and a solver answer into script text, and replays a script to check
 * whether it clears its stage. continuation writes waits, frame clicks and presses in the order of
 * the plan's steps. clearsStage feeds the script to the runner one line at a time.
 */
#include "solver/script_plan.h"

#include <algorithm>

#include "platform/null/script_runner.h"
#include "platform/script/script.h"

namespace sledloop::solver {

Moment momentOf(const HeadlessGame& game) {
    Moment m{game.state, game.ports.timers(), {}};
    for (int i = 0; i < kRosterSlots; ++i) {
        const SpriteModel& sprite = game.ports.sprite(i);
        m.sprites[i] = {sprite.shown, sprite.top};
    }
    return m;
}

namespace {

// A long wait is split into steps of at most kLongestWait, so 2.5 times that length becomes three
// lines. A wait of zero or less writes nothing.
void waitLines(std::string& out, std::int64_t ms) {
    while (ms > 0) {
        const std::int64_t step = std::min(ms, kLongestWait);
        out += canonical({EventKind::Wait, step});
        out += '\n';
        ms -= step;
    }
}

}  // namespace

std::string continuation(const Moment& from, const Answer& answer) {
    std::string out;
    std::int64_t now = from.timers.now();
    Skill selected = from.state.SelectedSkill;
    for (const Step& step : answer.steps) {
        waitLines(out, step.time - now);
        // A step that lies in the past writes no wait and never moves the clock backwards.
        now = std::max(now, step.time);
        // A frame click is written only when the step's skill differs from the selected one, just
        // as the game would need it.
        if (selected != step.skill) {
            out += canonical(clickEvent(frameOf(step.skill)));
            out += '\n';
            selected = step.skill;
        }
        out += canonical({EventKind::Press, step.slot});
        out += '\n';
    }
    waitLines(out, answer.clearTime - now);
    return out;
}

bool clearsStage(std::string_view script) {
    script::Script runner;
    int playing = 0;
    while (!script.empty()) {
        const std::size_t end = script.find('\n');
        const script::Script::Step step = runner.feed(script.substr(0, end));
        // A final line with no newline gives npos here, so the whole rest of the script is
        // consumed.
        script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
        runner.takeOutput();
        if (step == script::Script::Step::Malformed) return false;
        if (step == script::Script::Step::Stop) break;
        // Remembers the last stage that was seen running. The script passes only if that stage
        // ends cleared and StageNumber has moved exactly one past it.
        if (runner.game().state.outcome == StageOutcome::Running)
            playing = runner.game().state.StageNumber;
    }
    const GameState& s = runner.game().state;
    return playing != 0 && s.outcome == StageOutcome::Cleared && s.StageNumber == playing + 1;
}

}  // namespace sledloop::solver
