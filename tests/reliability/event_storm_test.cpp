// A storm of random SDL events on the real window while the stages run on
// the hand-moved clock: every mouse button, double clicks, keys, window
// events, anywhere in and around the window. After every batch the game's
// variables must hold, the stock labels must show the stock, and the window
// must have delivered only what it promises; at the end START still starts.
//
// Each stage has its own test: the stages before it are played through
// cleanly first, then the storm blows. SLEDLOOP_STORM_SEED=N replays a failure.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sdl/form_layout.h"
#include "reliability/event_storm.h"
#include "reliability/traced_game.h"
#include "stages/catalogue.h"
#include "state/invariants.h"
#include "state/texts.h"

namespace sledloop::reliability {
namespace {

namespace fs = std::filesystem;
using sdl::Box;

constexpr long long kEventsPerStage = 10'000;  // ten tests: 100,000 in all
constexpr std::uint64_t kSeed = 20261210;

std::uint64_t seed() {
    const char* text = std::getenv("SLEDLOOP_STORM_SEED");
    return text ? std::strtoull(text, nullptr, 10) : kSeed;
}

// What must hold whatever the player did; empty when it does.
std::string broken(const TracedGame& game) {
    std::string what = brokenInvariant(game.state());
    if (!what.empty()) return what;
    for (int k = 0; k < kSkillCount; ++k) {
        const NumberText stock(game.state().SkillStock[k]);
        const std::string& shown = game.window().form().label(useLabel(k));
        if (shown != stock.view())
            return "USE(" + std::to_string(k) + ") shows \"" + shown + "\", stock is " +
                   std::string(stock.view());
    }
    if (!game.echo().misdelivered().empty())
        return "delivered what the window should not: " + game.echo().misdelivered().front();
    if (game.window().closed()) return "the window closed";
    return {};
}

long long countOf(const std::string& text, const std::string& line) {
    long long n = 0;
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
        ++n;
    return n;
}

struct Tally {
    long long events = 0, batches = 0, timeOuts = 0, clears = 0;
};

class EventStorm : public ::testing::TestWithParam<int> {};

TEST_P(EventStorm, TheGameHoldsAndStillAnswersStart) {
    const int stage = GetParam();
    const std::uint64_t s = seed() + static_cast<std::uint64_t>(stage);
    SCOPED_TRACE("storm seed " + std::to_string(s) +
                 " (SLEDLOOP_STORM_SEED=" + std::to_string(seed()) + " replays it)");
    std::ostringstream soundLog;
    std::string error;
    auto game = TracedGame::open(error, soundLog);
    ASSERT_TRUE(game) << error;

    // The stages before this one, cleared as the stage scripts clear them,
    // which press santas that others cover as well.
    std::vector<Event> earlier{{EventKind::Load, 0}};
    if (stage > 1)
        earlier =
            readScript(fs::path(SLEDLOOP_STAGES) / ("stage" + std::to_string(stage - 1) + ".txt"));
    std::string why;
    ASSERT_TRUE(game->play(earlier, why, TracedGame::Covered::HandOver)) << why;
    ASSERT_EQ(game->state().StageNumber, stage);
    game->takeTrace();
    const EchoEvents::Counts before = game->echo().counts();

    Random random(s);
    Storm storm(*game, random);
    Tally tally;
    const auto check = [&](const char* when) {
        const std::string what = broken(*game);
        if (what.empty()) return true;
        std::string events;
        for (const std::string& e : storm.log())
            events += "  " + e + "\n";
        ADD_FAILURE() << what << " " << when << " batch " << tally.batches << " at "
                      << game->game().timers().now() << " ms; its events:\n"
                      << events << "its trace:\n"
                      << game->takeTrace();
        return false;
    };
    const auto count = [&] {
        const std::string trace = game->takeTrace();
        tally.timeOuts += countOf(trace, "effect gameover.wav\n");
        tally.clears += countOf(trace, "effect clear.wav\n");
    };

    bool calm = false;
    while (tally.events < kEventsPerStage) {
        ++tally.batches;
        storm.clearLog();
        if (random.percent(5)) calm = !calm;
        for (int n = random.between(1, 48); n > 0; --n)
            tally.events += storm.blow(calm);
        if (!calm && random.percent(3)) {
            game->clickStart();
            tally.events += 2;
        }
        game->window().pump();
        if (!check("after")) return;
        count();

        const int r = random.below(100);
        if (r < 40) {
            game->wait(random.between(0, 300));
        } else if (r < 70) {
            game->wait(random.between(300, 3000));
        } else if (r < 97) {
            game->wait(random.between(2000, 20000));
        } else {
            // Back from a suspend: the window drops the ticks it missed.
            game->clock().advance(random.between(20000, 200000));
            game->window().pump();
        }
        if (!check("waiting after")) return;
        count();
    }

    // Bring the window back to the front, let go of every button and key,
    // then START.
    for (const std::uint8_t shown :
         {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_EXPOSED}) {
        SDL_Event e{};
        e.window.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(game->window().sdlWindow());
        e.window.event = shown;
        TracedGame::push(e);
    }
    for (const std::uint8_t b :
         {SDL_BUTTON_LEFT, SDL_BUTTON_MIDDLE, SDL_BUTTON_RIGHT, SDL_BUTTON_X1, SDL_BUTTON_X2})
        TracedGame::pushButton(false, -10, -10, b);
    TracedGame::pushKey(SDLK_SPACE, false);
    game->window().pump();
    count();
    const std::int64_t now = game->game().timers().now();
    game->clickStart();
    game->window().pump();
    const std::string trace = game->takeTrace();
    EXPECT_TRUE(trace.starts_with("> " + std::to_string(now) + " button\n")) << trace;

    const sdl::FormState& form = game->window().form();
    EXPECT_FALSE(form.titleVisible);
    EXPECT_FALSE(form.bannerVisible);
    // And the window still draws what it holds: each palette frame in its colour.
    const std::vector<std::uint32_t> pixels = game->window().readPixels();
    for (int f = 0; f < kFrameCount; ++f) {
        const Box& box = sdl::kPalette[f].box;
        const std::uint32_t argb = pixels[static_cast<std::size_t>(box.y + 100) * sdl::kClient.w +
                                          static_cast<std::size_t>(box.x + 8)];
        const Rgb color = form.frameColors[f];
        EXPECT_EQ(argb & 0xFFFFFFu,
                  static_cast<std::uint32_t>(color.r << 16 | color.g << 8 | color.b))
            << "Frame" << f + 1;
    }
    const GameState& state = game->state();
    const TimerScheduler& timers = game->game().timers();
    if (const Stage* played = findStage(state.StageNumber)) {
        EXPECT_EQ(state.ClockTicks, 9);
        EXPECT_EQ(state.SkillStock, played->stock);
        EXPECT_EQ(timers.interval(TimerId::Timer1), 1000);
        EXPECT_EQ(timers.interval(TimerId::Timer2), played->movementInterval);
        EXPECT_EQ(timers.interval(TimerId::Timer3), 2000);
    } else {
        // Past the last stage START lays the bare border and nothing runs.
        EXPECT_FALSE(timers.nextDue());
    }
    EXPECT_TRUE(check("after the last START"));

    const EchoEvents::Counts got = game->echo().counts() - before;
    std::cout << "stage " << stage << ": " << tally.events << " events in " << tally.batches
              << " batches; delivered " << got.clicks << " START clicks, " << got.frameClicks
              << " frame clicks, " << got.doubleClicks << " double clicks, " << got.presses
              << " santa presses, " << got.hovers << " hovers, " << got.ticks << " ticks; "
              << tally.timeOuts << " time-outs, " << tally.clears << " clears; reached stage "
              << state.StageNumber << "\n";
    // The storm reached every kind of control, or it proved little.
    EXPECT_GT(got.clicks, 1);
    EXPECT_GT(got.frameClicks, 0);
    EXPECT_GT(got.doubleClicks, 0);
    if (findStage(stage)) {
        EXPECT_GT(got.presses, 0);
        EXPECT_GT(got.hovers, 0);
        EXPECT_GT(got.ticks, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Reliability, EventStorm, ::testing::Range(1, 11),
                         [](const auto& info) { return "Stage" + std::to_string(info.param); });

}  // namespace
}  // namespace sledloop::reliability
