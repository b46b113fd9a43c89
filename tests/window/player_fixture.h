// The whole game in the test's process as a player meets it: the real window
// under the offscreen driver on a hand-moved clock, the real mixer on SDL's
// dummy driver, the player's settings, progress and replays in a scratch
// folder, and a trace of every event and operation written the way
// sledloop-replay writes it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "platform/null/recording_ports.h"
#include "platform/player/player_game.h"
#include "platform/player/progress.h"
#include "platform/sdl/audio/mixer_sound.h"
#include "platform/sdl/game_window.h"
#include "platform/store/settings.h"
#include "support/echo_sink.h"
#include "support/manual_clock.h"
#include "support/tee_ports.h"
#include "support/temp_folder.h"

namespace sledloop::sdl::testing {

class PlayerWindowTest : public ::testing::Test {
  protected:
    void TearDown() override;

    // Opens the game on the player's folders as they are, loaded unless
    // `load` is false (then connected, and nothing delivered or drawn yet);
    // closes it first when it is open.
    void openGame(bool load = true);
    void closeGame();

    // Key down and up, delivered.
    void tap(SDL_Keycode key, std::uint16_t mod = KMOD_NONE);
    void clickAt(int x, int y);
    void moveTo(int x, int y);
    void clickStart();
    // A pixel of sprite `slot` where it is the front-most control.
    bool spritePixel(int slot, int& x, int& y) const;
    // Lets `ms` of game time pass (real time while paused).
    void wait(std::int64_t ms);

    // The trace so far, and taken.
    std::string takeTrace() { return trace_.takeOutput(); }
    const GameState& state() const { return game_->state(); }

    std::filesystem::path config() const { return dir_ / "config"; }
    std::filesystem::path data() const { return dir_ / "data"; }
    void writeSettings(const std::string& text);
    void writeProgress(const std::string& text);

    sledloop::testing::TempFolder folder_{"player-window"};
    const std::filesystem::path& dir_ = folder_.path();
    std::ostringstream log_;
    sledloop::testing::ManualClock clock_;
    RecordingPorts trace_;
    std::unique_ptr<store::Settings> settings_;
    std::unique_ptr<player::Progress> progress_;
    std::unique_ptr<GameWindow> window;
    std::unique_ptr<MixerSound> sound_;
    std::unique_ptr<sledloop::testing::TeePorts> tee_;
    sledloop::testing::EchoSink echo_{trace_};
    std::unique_ptr<player::PlayerGame> game_;
};

// The lines of a trace that echo an event, as "EVENT", in order.
inline std::vector<std::string> echoedEvents(const std::string& trace) {
    std::vector<std::string> lines;
    std::istringstream in(trace);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("> ", 0) == 0) lines.push_back(line.substr(line.find(' ', 2) + 1));
    }
    return lines;
}

}  // namespace sledloop::sdl::testing
