// The whole game in the test's process: the real window under the offscreen
// driver on a hand-moved clock, the real mixer, the game's handlers, and a
// trace of every event, window operation and sound call written the way
// sledloop-replay writes it. Replay scripts are played through real SDL
// events at the pixels a player would click.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "platform/null/recording_ports.h"
#include "platform/null/script_runner.h"
#include "platform/player/player_game.h"
#include "platform/sdl/audio/mixer_sound.h"
#include "platform/sdl/game_window.h"
#include "support/manual_clock.h"
#include "support/sdl_events.h"
#include "support/tee_ports.h"

namespace sledloop::reliability {

using sledloop::testing::keyPress;
using sledloop::testing::mouseButton;
using sledloop::testing::mouseMotion;
using sledloop::testing::windowClose;

// Echoes each event the game takes as "> T EVENT", and checks it against
// what the window promises to deliver.
class EchoEvents final : public player::EventWatch {
  public:
    EchoEvents(RecordingPorts& trace, const sdl::GameWindow& window)
        : trace_(trace), window_(window) {}
    // The game whose timers say which ticks may come.
    void follow(const player::PlayerGame& game) { game_ = &game; }

    void seen(const Event& event, std::int64_t at) override;

    // Events delivered that the window should not have delivered, as trace lines.
    const std::vector<std::string>& misdelivered() const { return misdelivered_; }

    // How many of each kind were delivered.
    struct Counts {
        long long clicks = 0, frameClicks = 0, doubleClicks = 0, presses = 0, hovers = 0, ticks = 0,
                  unloads = 0;
        Counts operator-(const Counts& o) const {
            return {clicks - o.clicks,   frameClicks - o.frameClicks, doubleClicks - o.doubleClicks,
                    presses - o.presses, hovers - o.hovers,           ticks - o.ticks,
                    unloads - o.unloads};
        }
    };
    const Counts& counts() const { return counts_; }

  private:
    bool deliverable(const Event& event) const;

    RecordingPorts& trace_;
    const sdl::GameWindow& window_;
    const player::PlayerGame* game_ = nullptr;
    std::vector<std::string> misdelivered_;
    Counts counts_;
};

class TracedGame {
  public:
    // Opens the window and the mixer (whose complaint, if any, goes to
    // `soundLog`); nothing, with the reason in `error`, when the window cannot open.
    static std::unique_ptr<TracedGame> open(std::string& error, std::ostream& soundLog);
    ~TracedGame();
    TracedGame(const TracedGame&) = delete;
    TracedGame& operator=(const TracedGame&) = delete;

    sdl::GameWindow& window() { return *window_; }
    const sdl::GameWindow& window() const { return *window_; }
    testing::ManualClock& clock() { return clock_; }
    player::PlayerGame& game() { return *game_; }
    const player::PlayerGame& game() const { return *game_; }
    const GameState& state() const { return game_->state(); }
    const MixerSound& sound() const { return *sound_; }
    const EchoEvents& echo() const { return *echo_; }

    std::string takeTrace() { return trace_.takeOutput(); }

    // What to do with a press or hover on a sprite that others cover all
    // over: the replay tool delivers it, a player cannot.
    enum class Covered : std::uint8_t { Fail, HandOver };

    // Plays one script event through real SDL events, as a player would.
    // False, with the reason in `why`, for an event the window has no way to
    // deliver as the replay tool does.
    bool play(const Event& event, std::string& why, Covered covered = Covered::Fail);
    // Plays every event; stops at the first that cannot be played.
    bool play(const std::vector<Event>& events, std::string& why, Covered covered = Covered::Fail);

    // Pushes one SDL event; a test failure when SDL will not take it.
    static bool push(SDL_Event event);
    static void pushButton(bool down, int x, int y, std::uint8_t button = SDL_BUTTON_LEFT);
    static void pushKey(SDL_Keycode key, bool down);
    void click(int x, int y);
    void clickStart();
    void pushClose(bool quit);
    // Moves the clock on, after delivering what is queued, and delivers what falls due.
    void wait(std::int64_t ms);

    // A client pixel where sprite `slot` is the front-most control, if any.
    bool spritePixel(int slot, int& x, int& y) const;

  private:
    TracedGame() = default;

    testing::ManualClock clock_;
    RecordingPorts trace_;
    std::unique_ptr<sdl::GameWindow> window_;
    std::unique_ptr<MixerSound> sound_;
    std::unique_ptr<sledloop::testing::TeePorts> tee_;
    std::unique_ptr<EchoEvents> echo_;
    std::unique_ptr<player::PlayerGame> game_;
};

// The events of a replay script file, `state` lines left out (the window has
// no dump); throws std::runtime_error when the file is unreadable or malformed.
std::vector<Event> readScript(const std::filesystem::path& file);

// What sledloop-replay prints for the events.
std::string replayTrace(const std::vector<Event>& events);

}  // namespace sledloop::reliability
