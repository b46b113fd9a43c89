// A real Form1 under SDL's offscreen driver, on a hand-moved clock, with
// helpers that push real SDL events at client pixels and read pixels back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/script/script.h"
#include "platform/sdl/game_window.h"
#include "support/manual_clock.h"
#include "support/pixels.h"

namespace sledloop::sdl::testing {

// Writes each event the game takes the way the replay tool echoes it.
class RecordingEvents final : public player::EventWatch {
  public:
    void seen(const Event& event, std::int64_t) override { log.push_back(canonical(event)); }

    std::vector<std::string> log;
};

// Speakers that hear nothing.
class SilentSound final : public SoundCalls {
  public:
    void playEffect(std::string_view) override {}
    void sendMusicCommand(std::string_view) override {}
};

inline Rgb rgbOf(std::uint32_t argb) {
    return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
            static_cast<std::uint8_t>(argb)};
}

inline std::string hex(Rgb c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
    return text;
}

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // How SetUp opens the window: on the test's clock, without settings.
    virtual std::unique_ptr<GameWindow> openWindow(std::string& error) {
        return GameWindow::open(error, &clock);
    }

    // Events, pushed onto SDL's queue and delivered by pump().
    void pressAt(int x, int y, std::uint8_t button = SDL_BUTTON_LEFT, std::uint8_t clicks = 1);
    void releaseAt(int x, int y, std::uint8_t button = SDL_BUTTON_LEFT, std::uint8_t clicks = 1);
    void clickAt(int x, int y) {
        pressAt(x, y);
        releaseAt(x, y);
    }
    void moveTo(int x, int y);
    void key(SDL_Keycode sym, bool down, std::uint16_t mod = KMOD_NONE);
    void closeWindow();

    // Moves the clock on and delivers whatever falls due to the game, if one
    // is connected.
    void wait(std::int64_t ms);

    // Client pixels of the window as drawn now.
    Rgb pixel(int x, int y);
    void snapshot() { pixels_ = window->readPixels(); }
    Rgb at(int x, int y) const;  // from the last snapshot
    sledloop::testing::PixelGrid grid() const { return {kClientWidth, kClientHeight, pixels_}; }

    sledloop::testing::ManualClock clock;
    std::unique_ptr<GameWindow> window;
    player::PlayerGame* game = nullptr;  // the connected game

  private:
    std::vector<std::uint32_t> pixels_;
};

// A window playing the game, with nothing kept, whose events are written down.
class RecordedWindowTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (HasFatalFailure()) return;
        connectGame();
    }
    // A new game on the window as it is now.
    void connectGame() {
        played_ = std::make_unique<player::PlayerGame>(player::PlayerGame::Parts{
            .screen = window->ops(), .sound = gameSound(), .watch = &events});
        game = played_.get();
        window->connect(*game);
    }
    void TearDown() override {
        WindowTest::TearDown();
        game = nullptr;
        played_.reset();
    }
    // The speakers the game plays on.
    virtual SoundCalls& gameSound() { return silent_; }
    const GameState& state() const { return game->state(); }
    std::vector<std::string> take() {
        window->pump();
        std::vector<std::string> log = std::move(events.log);
        events.log.clear();
        return log;
    }
    RecordingEvents events;

  private:
    SilentSound silent_;
    std::unique_ptr<player::PlayerGame> played_;
};

}  // namespace sledloop::sdl::testing
