// Rewinding the longest timeline we have: stage9.txt played from load
// through all nine stages, stopped after its last move so that stage 9 still
// runs, then taken back to moments spread over stage 9, latest first (each
// rewind runs the kept timeline again from load, so its cost depends on the
// moment only). Timed on the real window under SDL's offscreen driver, the
// frame drawn included, and on the headless screen of the tests.
//
//   build/bin/rewind_bench [moments]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <vector>

#include "platform/null/recording_ports.h"
#include "platform/player/player_game.h"
#include "platform/script/script.h"
#include "platform/sdl/drawing_surface.h"
#include "platform/sdl/form_state.h"
#include "platform/sdl/game_window.h"
#include "support/form_model.h"
#include "support/manual_clock.h"
#include "support/slurp.h"

namespace sledloop::bench {
namespace {

using Clock = std::chrono::steady_clock;

using Timed = script::TimedEvent;

struct Figures {
    std::vector<double> ms;  // one rewind each
    std::int64_t played = 0;
    std::size_t events = 0;
    std::size_t timelineBytes = 0;
    std::size_t scriptBytes = 0;
};

// Plays `events` on `game`, whose real clock `real` moves by `step`; then
// rewinds to `moments` moments of the last stage, `frame` drawing after each.
Figures run(player::PlayerGame& game, const std::vector<Timed>& events, int moments,
            const std::function<std::int64_t()>& real,
            const std::function<void(std::int64_t)>& step, const std::function<void()>& load,
            const std::function<void()>& frame) {
    const auto waitUntil = [&](std::int64_t t) {
        while (game.timers().now() < t) {
            const std::optional<std::int64_t> due = game.timers().nextDue();
            const std::int64_t to = due && *due > game.timers().now() && *due < t ? *due : t;
            const std::optional<std::int64_t> wait = game.realMsUntil(to, real());
            if (!wait) break;
            step(*wait > 0 ? *wait : 1);
        }
    };
    std::int64_t start = 0;
    for (const Timed& e : events) {
        waitUntil(e.at);
        if (e.event.kind == EventKind::Load) {
            load();
        } else {
            game.deliver(e.event, real());
        }
        if (e.event.kind == EventKind::Button) start = e.at;
    }
    Figures f;
    f.played = game.timers().now();
    f.events = events.size();
    f.timelineBytes = game.timelineBytes();
    f.scriptBytes = game.script().size();
    const std::int64_t end = f.played;
    for (int i = 0; i < moments; ++i) {
        const std::int64_t t = end - (end - start) * i / moments - 1;
        const Clock::time_point before = Clock::now();
        const bool done = game.rewindTo(t);
        frame();
        const Clock::time_point after = Clock::now();
        if (!done) std::fprintf(stderr, "no rewind to %lld\n", static_cast<long long>(t));
        f.ms.push_back(std::chrono::duration<double, std::milli>(after - before).count());
    }
    return f;
}

void report(const char* what, Figures f) {
    std::vector<double> sorted = f.ms;
    std::sort(sorted.begin(), sorted.end());
    std::printf(
        "%-28s rewinds %zu  worst %.2f ms (to the latest moment: %.2f ms)  median %.2f ms\n"
        "%-28s timeline of %lld ms of game time: %zu events, %zu bytes kept, script %zu bytes\n",
        what, sorted.size(), sorted.back(), f.ms.front(), sorted[sorted.size() / 2], "",
        static_cast<long long>(f.played), f.events, f.timelineBytes, f.scriptBytes);
}

}  // namespace
}  // namespace sledloop::bench

int main(int argc, char** argv) {
    using namespace sledloop;
    using namespace sledloop::bench;
    const int moments = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    std::vector<Timed> events =
        script::timeline(testing::slurp(SLEDLOOP_STAGES "/stage9.txt")).events;
    // Up to the last move: stage 9 not yet cleared.
    const std::int64_t last = events.back().at;

    {
        testing::FormModel screen;
        RecordingPorts sound{RecordingPorts::Mode::Quiet};
        player::PlayerGame game(
            {.screen = screen, .sound = sound, .reopenScreen = [&screen] { screen.reopen(); }});
        std::int64_t real = 0;
        Figures f = run(
            game, events, moments, [&] { return real; },
            [&](std::int64_t d) {
                real += d;
                game.advance(real);
            },
            [&] { game.load(real); }, [] {});
        report("headless screen", f);
        if (game.state().outcome != StageOutcome::Running || f.played != last)
            std::fprintf(stderr, "stage 9 was not running at its last move\n");
    }

    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    for (const bool snapshots : {false, true}) {
        testing::ManualClock clock;
        std::string error;
        std::unique_ptr<sdl::GameWindow> window = sdl::GameWindow::open(error, &clock, nullptr);
        if (!window) {
            std::fprintf(stderr, "cannot open the window: %s\n", error.c_str());
            return 1;
        }
        RecordingPorts sound{RecordingPorts::Mode::Quiet};
        player::PlayerGame game({.screen = window->ops(),
                                 .sound = sound,
                                 .reopenScreen = [&window] { window->reopen(); },
                                 .keepScreen = snapshots ? std::function<std::function<void()>()>(
                                                               [&window] { return window->keep(); })
                                                         : nullptr});
        window->connect(game);
        Figures f = run(
            game, events, moments, [&] { return clock.nowMs(); },
            [&](std::int64_t d) {
                clock.advance(d);
                window->pump();
            },
            [&] {
                window->load();
                window->pump();
            },
            [&] { window->pump(); });
        report(snapshots ? "window, from stage 9's START" : "window, from load", f);
        if (snapshots) {
            // The drawing surface is not kept: the START after the snapshot clears it.
            std::printf("%-28s snapshot: the form, %zu bytes, its labels' text beside it\n", "",
                        sizeof(sdl::FormState));
        }
    }
    return 0;
}
