/*
 * Drives the whole game inside the test process through real SDL events and records a trace to set
 * beside the replay tool's. TracedGame::open builds the parts in a fixed order (window on the
 * manual clock, mixer, a tee that copies screen and sound calls into the recording, an event
 * watcher) and hands them to the player game; the destructor takes the parts down in the order the
 * comments in it give. play turns each script event into the clicks, motion or close a player
 * would make, then pumps the window so the event is delivered before the next one is made.
 * EchoEvents writes each delivered event into the same recording, counts it by kind, and keeps
 * aside any the window should not have delivered.
 */
#include "reliability/traced_game.h"

#include "support/virtual_time.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "platform/common/delivery.h"
#include "platform/sdl/form_layout.h"
#include "platform/sdl/hit_test.h"

namespace sledloop::reliability {

// The event is counted by kind first; kinds with no counter fall to default and are only traced.
void EchoEvents::seen(const Event& event, std::int64_t at) {
    switch (event.kind) {
        case EventKind::Button:
            ++counts_.clicks;
            break;
        case EventKind::Click:
            ++counts_.frameClicks;
            break;
        case EventKind::DblClick:
            ++counts_.doubleClicks;
            break;
        case EventKind::Press:
            ++counts_.presses;
            break;
        case EventKind::Hover:
            ++counts_.hovers;
            break;
        case EventKind::Tick:
            ++counts_.ticks;
            break;
        case EventKind::Unload:
            ++counts_.unloads;
            break;
        default:
            break;
    }
    // An event the window should not have delivered is still written to the trace, and its
    // canonical line is also kept in misdelivered() so a test can check both.
    if (!deliverable(event)) misdelivered_.push_back(canonical(event));
    trace_.writeLine(traceLine(at, event));
}

// What the window promises, as the replay tool delivers.
bool EchoEvents::deliverable(const Event& event) const {
    // Before follow() there are no timers to judge ticks by, so every event counts as deliverable.
    if (!game_) return true;
    // The lambda gives windowDelivers the visibility and top of sprite k as the window's form
    // shows them at this moment.
    return windowDelivers(event, game_->timers(), [this](int k) {
        const sdl::SpriteView& s = window_.form().sprites[k];
        return std::pair{s.visible, s.top};
    });
}

// The window must open first; when it cannot, nothing else is built and the half-made TracedGame
// is freed by its unique_ptr.
std::unique_ptr<TracedGame> TracedGame::open(std::string& error, std::ostream& soundLog) {
    std::unique_ptr<TracedGame> game{new TracedGame()};
    game->window_ = sdl::GameWindow::open(error, &game->clock_);
    if (!game->window_) return nullptr;
    // In the game's order: the window starts SDL, the mixer joins it.
    game->sound_ = MixerSound::open(soundLog);
    // Screen and sound both go through the tee, so each call reaches the real window or mixer and
    // also appears in trace_.
    game->tee_ = std::make_unique<sledloop::testing::TeePorts>(game->trace_, game->window_->ops(),
                                                               *game->sound_);
    game->echo_ = std::make_unique<EchoEvents>(game->trace_, *game->window_);
    game->game_ = std::make_unique<player::PlayerGame>(player::PlayerGame::Parts{
        .screen = *game->tee_, .sound = *game->tee_, .watch = game->echo_.get()});
    // follow comes only once the game exists, because EchoEvents reads its timers.
    game->echo_->follow(*game->game_);
    game->window_->connect(*game->game_);
    game->window_->pump();  // whatever SDL itself queued at the opening
    return game;
}

// The game goes first, since it holds references to the tee and the watcher; tee_ and echo_ then
// go with the members.
TracedGame::~TracedGame() {
    // The mixer goes before the window ends SDL.
    game_.reset();
    sound_.reset();
    window_.reset();
}

// SDL_PushEvent returns 1 when the event is queued; anything else is recorded with ADD_FAILURE and
// the test carries on.
bool TracedGame::push(SDL_Event event) {
    if (SDL_PushEvent(&event) == 1) return true;
    ADD_FAILURE() << "SDL did not take event " << event.type << ": " << SDL_GetError();
    return false;
}

void TracedGame::pushButton(bool down, int x, int y, std::uint8_t button) {
    push(mouseButton(down, x, y, button));
}

void TracedGame::pushKey(SDL_Keycode key, bool down) {
    push(keyPress(key, down));
}

// Press and release are only queued here; the game sees them at the next pump.
void TracedGame::click(int x, int y) {
    pushButton(true, x, y);
    pushButton(false, x, y);
}

// The middle of the kCommand1 box: a box at x 10 with w 100 gives x 60.
void TracedGame::clickStart() {
    click(sdl::kCommand1.x + sdl::kCommand1.w / 2, sdl::kCommand1.y + sdl::kCommand1.h / 2);
}

void TracedGame::pushClose(bool quit) {
    SDL_Event e{};
    if (quit) {
        e.type = SDL_QUIT;
    } else {
        e = windowClose(window_->sdlWindow());
    }
    push(e);
}

void TracedGame::wait(std::int64_t ms) {
    sledloop::testing::runFor(*window_, *game_, clock_, ms);
}

// Searches square rings round the tile's centre: ring 0 is the centre alone, ring 1 the 8 pixels
// round it, ring r the pixels where the larger of |dx| and |dy| is r, up to kTileSize / 2 - 1.
bool TracedGame::spritePixel(int slot, int& x, int& y) const {
    const sdl::SpriteView& s = window_->form().sprites[slot];
    // From the middle outwards: the middle is where a player aims.
    for (int ring = 0; ring < kTileSize / 2; ++ring) {
        for (int dy = -ring; dy <= ring; ++dy) {
            for (int dx = -ring; dx <= ring; ++dx) {
                if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
                const int px = s.left + kTileSize / 2 + dx;
                const int py = s.top + kTileSize / 2 + dy;
                // Only a hit on this very sprite counts, so a pixel where another control lies in
                // front is passed over.
                if (sdl::hitTest(window_->form(), px, py) == sdl::Hit{sdl::Target::Sprite, slot}) {
                    x = px;
                    y = py;
                    return true;
                }
            }
        }
    }
    return false;
}

bool TracedGame::play(const Event& event, std::string& why, Covered covered) {
    const auto frameCentre = [](std::int64_t frame) {
        // A Click's arg is a 1-based frame number: frame 1 is palette box 0.
        const sdl::Box& box = sdl::kPalette[static_cast<std::size_t>(frame - 1)].box;
        return std::pair{box.x + box.w / 2, box.y + box.h / 2};
    };
    switch (event.kind) {
        case EventKind::Load:
            window_->load();
            break;
        case EventKind::Unload:
            // Unload is played as SDL_QUIT, not as a close of the window.
            pushClose(true);
            break;
        case EventKind::Button:
            clickStart();
            break;
        case EventKind::Click: {
            const auto [x, y] = frameCentre(event.arg);
            click(x, y);
            break;
        }
        case EventKind::Press:
        case EventKind::Hover: {
            const int slot = static_cast<int>(event.arg);
            const sdl::SpriteView& s = window_->form().sprites[slot];
            // Where the replay tool drops the event, the window gets no chance to deliver it.
            if (!spriteTakesMouse(s.visible, s.top)) break;
            int x = 0, y = 0;
            if (!spritePixel(slot, x, y)) {
                if (covered == Covered::Fail) {
                    why = canonical(event) + ": the sprite is covered everywhere";
                    return false;
                }
                // HandOver gives the event straight to the game at the clock's present time, with
                // no SDL event at all.
                game_->deliver(event, clock_.nowMs());
                break;
            }
            if (event.kind == EventKind::Press) {
                click(x, y);
            } else {
                push(mouseMotion(x, y));
            }
            break;
        }
        case EventKind::Wait:
            // Returns before the pump below, since wait already delivers what was queued.
            wait(event.arg);
            return true;
        case EventKind::State:
            return true;
        case EventKind::DblClick:
        case EventKind::Tick:
        case EventKind::Stage:
            // A real double click is a click and then a double click, a tick
            // cannot be made to happen early, and the stage keys step from
            // the stage the player is on.
            why = canonical(event) + ": no real input makes just this event";
            return false;
    }
    // Delivers the queued SDL events without moving the clock, so each scripted event lands before
    // the next is made.
    window_->pump();
    return true;
}

bool TracedGame::play(const std::vector<Event>& events, std::string& why, Covered covered) {
    for (const Event& event : events) {
        if (!play(event, why, covered)) return false;
    }
    return true;
}

// Lines are counted from 1 for the error, as in "stage1.txt:3: reason"; parsed results that are
// neither Malformed nor an Event are skipped.
std::vector<Event> readScript(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::vector<Event> events;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const script::Parsed parsed = script::parseLine(line);
        if (const auto* bad = std::get_if<script::Malformed>(&parsed)) {
            throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": " +
                                     bad->reason);
        }
        if (const auto* event = std::get_if<Event>(&parsed)) {
            if (event->kind != EventKind::State) events.push_back(*event);
        }
    }
    return events;
}

// Runs the events on a HeadlessGame, stopping at the first one run() refuses, and returns
// everything it printed.
std::string replayTrace(const std::vector<Event>& events) {
    HeadlessGame game;
    for (const Event& event : events) {
        if (!game.run(event)) break;
    }
    return game.takeOutput();
}

}  // namespace sledloop::reliability
