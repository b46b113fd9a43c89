// The game's window on SDL2: its controls and drawing surface, and the loop
// that hands the player's input to the player's game, sleeps until the game
// is next due, and draws what it holds. Every rule of the game and of the
// player's layer lives in the player's game, none here.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/player/player_game.h"
#include "platform/sdl/clock.h"
#include "platform/sdl/cursors.h"
#include "platform/sdl/desktop.h"
#include "platform/sdl/drawing_surface.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/form_ops.h"
#include "platform/sdl/form_state.h"
#include "platform/sdl/input.h"
#include "platform/sdl/overlay.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/picture_set.h"
#include "platform/sdl/screen.h"
#include "platform/sdl/window_zoom.h"
#include "platform/store/settings.h"

namespace sledloop::sdl {

// SDL's video and font renderer, started in this order and quit in reverse.
class SdlSession {
  public:
    SdlSession() = default;
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
    ~SdlSession();
    bool startFonts(std::string& error);
    bool startVideo(std::string& error);

  private:
    bool ttf_ = false;
    bool video_ = false;
};

class GameWindow final {
  public:
    // Opens the window, or returns nothing and says why in `error`; it shows
    // with its first frame, drawn by run() after the load event. The clock
    // (SDL's when null), the player's settings (none: nothing is kept
    // between runs, as in the tests) and the desktop (SDL's when null) must
    // outlive the window.
    static std::unique_ptr<GameWindow> open(std::string& error, Clock* clock = nullptr,
                                            store::Settings* settings = nullptr,
                                            Desktop* desktop = nullptr);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // What the game draws on.
    WindowOps& ops() { return ops_; }
    // Sets it back to how the window opened.
    void reopen() { ops_.reopen(); }
    std::function<void()> keep() { return ops_.keep(); }
    // The game it plays from now on; until then input goes nowhere. It must
    // outlive the window.
    void connect(player::PlayerGame& game) { game_ = &game; }

    // Starts the connected game, once.
    void load();
    // Loads, then sleeps and delivers until the window is closed; the exit status.
    int run();
    // One turn of the loop: sleeps until an event comes or the next tick falls
    // due, delivers what is there, and draws if anything changed.
    void waitOnce();
    // Delivers every queued event and every tick due by the clock's time
    // without sleeping, and draws if anything changed.
    void pump();

    bool closed() const { return closed_ || (game_ && game_->closed()); }
    // The game's picture as drawn now, ARGB, 957 x 651, row by row, whatever
    // the window's size.
    std::vector<std::uint32_t> readPixels();
    // The game's picture as last presented, without drawing anything anew:
    // what the frames drawn in parts have left.
    std::vector<std::uint32_t> shownPixels() const;
    // The window's own pixels at its size: as drawn now, and as last sent.
    struct WindowPixels {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> argb;
    };
    WindowPixels readWindowPixels();
    WindowPixels shownWindowPixels() const;

    const FormState& form() const { return form_; }
    PointerKind pointer() const { return cursors_.shown(); }
    const Cursors& cursors() const { return cursors_; }
    const WindowZoom& zoom() const { return zoom_; }
    const Placement& placement() const { return screen_.placement(); }
    const FontChoice& fonts() const { return fonts_.choice(); }
    const PictureSet& pictures() const { return pictures_; }
    SDL_Window* sdlWindow() const { return window_.get(); }

  private:
    GameWindow(std::unique_ptr<SdlSession> session, Clock* clock, WindowPtr window, FontSet fonts,
               DrawingSurface surface, std::unique_ptr<Desktop> ownDesktop, WindowZoom zoom);
    void start();
    std::int64_t now() { return clock_->nowMs(); }
    void handle(const SDL_Event& event);
    void presentIfChanged();

    std::unique_ptr<SdlSession> session_;  // first in, last out
    std::unique_ptr<Clock> ownClock_;
    Clock* clock_;
    PictureSet pictures_;
    FontSet fonts_;
    WindowPtr window_;
    std::unique_ptr<Desktop> ownDesktop_;
    WindowZoom zoom_;
    Screen screen_;
    DrawingSurface surface_;
    FormState form_ = FormState::atOpen();
    FormOps ops_;
    Painter painter_;
    Cursors cursors_;
    InputRouter input_;
    player::PlayerGame* game_ = nullptr;
    // What the player's layer showed in the last frame.
    player::OverlayView shownOverlay_;
    bool loaded_ = false;
    bool shown_ = false;
    bool closed_ = false;
    bool redraw_ = true;
};

}  // namespace sledloop::sdl
