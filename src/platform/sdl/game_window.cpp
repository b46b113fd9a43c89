#include "platform/sdl/game_window.h"

#include <climits>
#include <future>
#include <new>
#include <optional>
#include <stdexcept>

#include "platform/sdl/display.h"
#include "platform/sdl/form_layout.h"

namespace sledloop::sdl {

namespace {

// fontconfig's caches with the font files, and the field's pixels, are most
// of the start-up: they are made on a thread of their own where one can be
// had (and otherwise when they are taken), beside SDL's talk with the display
// server; nothing else touches them meanwhile.
class StartupJobs {
#if defined(__EMSCRIPTEN__)
    // A page without threads would wait for ever on a thread that never runs.
    static constexpr std::launch kPolicy = std::launch::deferred;
#else
    static constexpr std::launch kPolicy = std::launch::async | std::launch::deferred;
#endif

  public:
    struct Prepared {
        std::optional<FontSet> fonts;
        std::string error;
        std::optional<DrawingSurface> surface;
    };

    StartupJobs()
        : prepared_(std::async(kPolicy, [] {
              Prepared ready;
              ready.fonts = FontSet::open(chooseFonts(), ready.error);
              if (ready.fonts) ready.surface.emplace();
              return ready;
          })) {}

    // Waits for the job; rethrows what it threw.
    Prepared take() {
        return prepared_.get();
    }

  private:
    std::future<Prepared> prepared_;
};

void setWindowHints() {
    // A click that brings the window to the front counts as a click, as
    // players of a desktop game expect; SDL drops it otherwise.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The field is small and drawn only where it changes: the window's
    // pixels are drawn by the processor and go straight to the display, with
    // no GL context behind them, and are the same everywhere.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// Hidden until its first frame is ready. Throws std::runtime_error.
WindowPtr createWindow(const PictureSet& pictures) {
    WindowPtr window{SDL_CreateWindow("sledloop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      kClient.w, kClient.h, SDL_WINDOW_HIDDEN)};
    if (!window) throw std::runtime_error(SDL_GetError());
    if (SurfacePtr icon = surfaceOf(pictures.windowIcon()))
        SDL_SetWindowIcon(window.get(), icon.get());
    restrictWindowButtons(window.get());
    return window;
}

// The window's own pixels are made and first touched while the start-up
// jobs are still at work, rather than in the first frame; at the size of
// the zoom it opens at. Throws std::runtime_error.
void touchPixels(SDL_Window* window) {
    SDL_Surface* pixels = SDL_GetWindowSurface(window);
    if (!pixels) throw std::runtime_error(SDL_GetError());
    SDL_FillRect(pixels, nullptr, 0);
}

}  // namespace

std::int64_t SdlClock::nowMs() {
    return static_cast<std::int64_t>(SDL_GetTicks64());
}

SdlSession::~SdlSession() {
    if (ttf_) TTF_Quit();
    if (video_) SDL_Quit();
}

bool SdlSession::startFonts(std::string& error) {
    if (TTF_Init() != 0) {
        error = std::string("cannot start the font renderer: ") + TTF_GetError();
        return false;
    }
    ttf_ = true;
    return true;
}

bool SdlSession::startVideo(std::string& error) {
    video_ = sdl::startVideo(error);
    return video_;
}

std::unique_ptr<GameWindow> GameWindow::open(std::string& error, Clock* clock,
                                             store::Settings* settings, Desktop* desktop) {
    try {
        auto session = std::make_unique<SdlSession>();
        if (!session->startFonts(error)) return nullptr;
        StartupJobs jobs;
        if (!session->startVideo(error)) return nullptr;
        setWindowHints();
        // Unpacking the title here, not in the first frame, brings a fault in it to
        // the error below.
        WindowPtr window = createWindow(PictureSet::load());
        std::unique_ptr<Desktop> ownDesktop = desktop ? nullptr : std::make_unique<SdlDesktop>();
        WindowZoom zoom(window.get(), desktop ? *desktop : *ownDesktop, settings);
        touchPixels(window.get());
        StartupJobs::Prepared ready = jobs.take();
        if (!ready.fonts) {
            error = ready.error;
            return nullptr;
        }
        std::unique_ptr<GameWindow> w{
            new GameWindow(std::move(session), clock, std::move(window), std::move(*ready.fonts),
                           std::move(*ready.surface), std::move(ownDesktop), zoom)};
        w->start();
        return w;
    } catch (const std::bad_alloc&) {
        error = "out of memory";
    } catch (const std::exception& e) {
        error = e.what();
    }
    return nullptr;
}

GameWindow::GameWindow(std::unique_ptr<SdlSession> session, Clock* clock, WindowPtr window,
                       FontSet fonts, DrawingSurface surface, std::unique_ptr<Desktop> ownDesktop,
                       WindowZoom zoom)
    : session_(std::move(session)),
      ownClock_(clock ? nullptr : std::make_unique<SdlClock>()),
      clock_(clock ? clock : ownClock_.get()),
      fonts_(std::move(fonts)),
      window_(std::move(window)),
      ownDesktop_(std::move(ownDesktop)),
      zoom_(zoom),
      screen_(window_.get()),
      surface_(std::move(surface)),
      ops_(form_, surface_, pictures_),
      painter_(pictures_, fonts_),
      cursors_(pictures_),
      input_(form_, &cursors_) {}

// The window shows with its first frame, which run() draws after the load
// event: a picture of the game before its load would stay on the screen for
// as long as the sound and the player's files take.
void GameWindow::start() {
    cursors_.show(PointerKind::Reticle);
}

GameWindow::~GameWindow() = default;

void GameWindow::load() {
    if (loaded_ || !game_) return;
    loaded_ = true;
    game_->load(now());
}

void GameWindow::handle(const SDL_Event& event) {
    if (closed()) return;
    // The zoom and fullscreen keys; the window's new size is drawn at once,
    // before SDL tells of it.
    if (zoom_.handle(event)) {
        redraw_ = true;
        return;
    }
    const Routed routed = input_.handle(screen_.toGame(event), game_ && game_->helpShown(),
                                        game_ && game_->watching());
    if (routed.input && game_) game_->take(*routed.input, now());
    switch (routed.outcome) {
        case Outcome::Close:
            closed_ = true;
            break;
        case Outcome::Redraw:
            redraw_ = true;
            break;
        case Outcome::Nothing:
            break;
    }
}

void GameWindow::pump() {
    SDL_Event event;
    while (!closed() && SDL_PollEvent(&event))
        handle(event);
    // Each event brought what fell due before it; now what is due by now.
    if (game_ && loaded_) game_->advance(now());
    presentIfChanged();
}

void GameWindow::waitOnce() {
    if (game_ && loaded_) game_->advance(now());
    presentIfChanged();
    if (closed()) return;
    int timeout = -1;  // paused, or no timer runs: only an event wakes the window
    if (game_) {
        if (const std::optional<std::int64_t> wait = game_->nextWake(now()))
            timeout = *wait >= INT_MAX ? INT_MAX : static_cast<int>(*wait);
    }
    SDL_Event event;
    const int got = timeout < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, timeout);
    if (got) handle(event);
    pump();
}

int GameWindow::run() {
    load();
    while (!closed())
        waitOnce();
    return 0;
}

void GameWindow::presentIfChanged() {
    if (!shown_) {
        // Before its pixels are taken: a window shown in fullscreen changes size.
        SDL_ShowWindow(window_.get());
        shown_ = true;
    }
    Damage& damage = ops_.damage();
    if (redraw_) damage.addAll();
    // The player's layer is drawn anew where what it shows changed.
    static const player::OverlayView none;
    const player::OverlayView& overlay = game_ ? game_->overlay() : none;
    if (overlay != shownOverlay_) {
        overlayChanges(shownOverlay_, overlay, [&damage](const Box& box) { damage.add(box); });
        shownOverlay_ = overlay;
    }
    redraw_ = false;
    if (damage.empty()) return;
    // The game's picture is composed in its own 957 x 651 pixels, with the
    // player's layer over it, then scaled to the window and sent.
    if (SDL_Surface* picture = screen_.picture(damage)) {
        painter_.draw(picture, form_, surface_, input_.command1Down(), shownOverlay_, damage);
        screen_.send(damage);
        cursors_.setZoom(screen_.placement().zoom);
    }
    damage.clear();
}

std::vector<std::uint32_t> GameWindow::readPixels() {
    redraw_ = true;
    presentIfChanged();
    return shownPixels();
}

std::vector<std::uint32_t> GameWindow::shownPixels() const {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kClient.w) * kClient.h);
    if (const SDL_Surface* frame = screen_.shownPicture())
        SDL_ConvertPixels(kClient.w, kClient.h, frame->format->format, frame->pixels, frame->pitch,
                          SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                          kClient.w * static_cast<int>(sizeof(std::uint32_t)));
    return pixels;
}

GameWindow::WindowPixels GameWindow::readWindowPixels() {
    redraw_ = true;
    presentIfChanged();
    return shownWindowPixels();
}

GameWindow::WindowPixels GameWindow::shownWindowPixels() const {
    WindowPixels shown;
    const SDL_Surface* pixels = screen_.windowPixels();
    if (!pixels) return shown;
    shown.width = pixels->w;
    shown.height = pixels->h;
    shown.argb.resize(static_cast<std::size_t>(shown.width) * shown.height);
    SDL_ConvertPixels(shown.width, shown.height, pixels->format->format, pixels->pixels,
                      pixels->pitch, SDL_PIXELFORMAT_ARGB8888, shown.argb.data(),
                      shown.width * static_cast<int>(sizeof(std::uint32_t)));
    return shown;
}

}  // namespace sledloop::sdl
