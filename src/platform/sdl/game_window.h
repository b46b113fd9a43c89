// The game's window on SDL2: its controls and drawing surface, the timers,
// and the loop that delivers its events.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/event.h"
#include "platform/common/game_clock.h"
#include "platform/common/timer_scheduler.h"
#include "platform/player/player_layer.h"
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
#include "platform/sdl/sound_control.h"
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

class GameWindow final : private PlayerControls {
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

    WindowOps& ops() { return ops_; }
    // Where the events go from now on; they go nowhere before. With the
    // player's layer, which may be the same object, the window offers the
    // stage choice and opens on the player's stage.
    void connect(EventSink& events, player::PlayerLayer* player = nullptr) {
        events_ = &events;
        player_ = player;
    }
    // The speakers that pause and mute follow; the settings' sound applies at once.
    void connectSound(SoundControl& sound);

    // Delivers the load event, once; then the player's stage, and the help
    // on the player's first run.
    void load();
    // Loads, then sleeps and delivers until the window is closed; the exit status.
    int run();
    // One turn of the loop: sleeps until an event comes or the next tick falls
    // due, delivers what is there, and draws if anything changed.
    void waitOnce();
    // Delivers every queued event and every tick due by the clock's time
    // without sleeping, and draws if anything changed.
    void pump();

    bool closed() const { return closed_; }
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

    // The player's layer: a pause, fast-forward, the help, the sound.
    bool paused() const { return gameClock_.paused(); }
    bool fastForward() const { return gameClock_.speed() > 1; }
    bool helpShown() const override { return overlay_.help; }
    bool muted() const { return muted_; }
    const OverlayView& overlay() const { return overlay_; }
    // Real milliseconds until game time reaches `game`; nothing while paused.
    std::optional<std::int64_t> realMsUntil(std::int64_t game) const {
        return gameClock_.realUntil(game, clock_->nowMs());
    }

    const FormState& form() const { return form_; }
    const TimerScheduler& timers() const { return timers_; }
    PointerKind pointer() const { return cursors_.shown(); }
    const Cursors& cursors() const { return cursors_; }
    const WindowZoom& zoom() const { return zoom_; }
    const Placement& placement() const { return screen_.placement(); }
    const FontChoice& fonts() const { return fonts_.choice(); }
    const PictureSet& pictures() const { return pictures_; }
    SDL_Window* sdlWindow() const { return window_.get(); }

  private:
    GameWindow(std::unique_ptr<SdlSession> session, Clock* clock, store::Settings* settings,
               WindowPtr window, FontSet fonts, DrawingSurface surface,
               std::unique_ptr<Desktop> ownDesktop, WindowZoom zoom);
    void start();
    // Every event goes to the game through here.
    void deliver(const Event& event);
    void command(PlayerCommand command) override;
    void setPaused(bool paused);
    void setFastForward(bool on);
    void showHelp(bool shown);
    // Changes what the player's layer shows, and has the parts it changed drawn anew.
    template <typename Change>
    void showOverlay(Change change);
    void deliverDueTicks();
    void handle(const SDL_Event& event);
    void presentIfChanged();

    std::unique_ptr<SdlSession> session_;  // first in, last out
    std::unique_ptr<Clock> ownClock_;
    Clock* clock_;
    store::Settings* settings_;
    PictureSet pictures_;
    FontSet fonts_;
    WindowPtr window_;
    std::unique_ptr<Desktop> ownDesktop_;
    WindowZoom zoom_;
    Screen screen_;
    DrawingSurface surface_;
    FormState form_ = FormState::atOpen();
    TimerScheduler timers_;
    FormOps ops_;
    Painter painter_;
    Cursors cursors_;
    InputRouter input_;
    // Hands what the window delivers to GameWindow::deliver.
    struct Outbox final : EventSink {
        explicit Outbox(GameWindow& window) : window(window) {}
        void deliver(const Event& event) override { window.deliver(event); }
        GameWindow& window;
    };
    Outbox outbox_{*this};
    EventSink* events_;
    player::PlayerLayer* player_ = nullptr;
    SoundControl* sound_ = nullptr;
    GameClock gameClock_;
    OverlayView overlay_;
    bool pausedBeforeHelp_ = false;
    bool muted_ = false;
    bool loaded_ = false;
    bool shown_ = false;
    bool closed_ = false;
    bool redraw_ = true;
};

}  // namespace sledloop::sdl
