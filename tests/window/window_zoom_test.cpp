// The window at any size: the zoom and fullscreen keys and what they keep,
// the game's picture enlarged or shrunk in the window's real pixels, and the
// mouse reaching the same control and the same game pixel whatever the size.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/sdl/form_layout.h"
#include "platform/sdl/placement.h"
#include "support/scaled_picture.h"
#include "support/temp_folder.h"
#include "window/window_fixture.h"
#include "window/zoom_fixture.h"

namespace sledloop::sdl::testing {
namespace {

namespace fs = std::filesystem;
using sledloop::testing::PictureBox;
using sledloop::testing::PixelGrid;
using Log = std::vector<std::string>;

class ZoomTest : public RecordedWindowTest {
  protected:
    std::unique_ptr<GameWindow> openWindow(std::string& error) override {
        settings_ = folder_.open();
        return GameWindow::open(error, &clock, settings_.get(), &desktop_);
    }
    void TearDown() override {
        RecordedWindowTest::TearDown();
        settings_.reset();
    }

    void startGame() {
        window->load();
        take();
    }

    // Ctrl (or another modifier) with a key, pressed and let go.
    void press(SDL_Keycode sym, std::uint16_t mod) {
        key(sym, true, mod);
        key(sym, false, mod);
        window->pump();
    }
    // The window's pixels now against the game's picture in `box`: the
    // largest difference in any channel.
    sledloop::testing::Difference shownAgainstGame(PictureBox box) {
        const std::vector<std::uint32_t> game = window->readPixels();
        const GameWindow::WindowPixels shown = window->readWindowPixels();
        const std::vector<std::uint32_t> expected = sledloop::testing::expectedWindow(
            {kClient.w, kClient.h, game}, shown.width, shown.height, box);
        return sledloop::testing::difference({shown.width, shown.height, shown.argb}, expected);
    }

    TestDesktop desktop_;
    SettingsFolder folder_;
    std::unique_ptr<store::Settings> settings_;
};

TEST_F(ZoomTest, TheKeysZoomWithinWhatTheScreenHoldsAndTheSettingsKeepIt) {
    struct Step {
        const char* what;
        SDL_Keycode sym;
        std::uint16_t mod;
        int zoom;
        int saved;  // 0: none kept yet
    };
    const Step steps[] = {
        {"= alone", SDLK_EQUALS, KMOD_NONE, 1, 0},
        {"Ctrl =", SDLK_EQUALS, KMOD_LCTRL, 2, 2},
        {"Ctrl keypad +", SDLK_KP_PLUS, KMOD_RCTRL, 3, 3},
        {"Ctrl + at the limit", SDLK_PLUS, KMOD_LCTRL, 3, 3},
        {"Ctrl -", SDLK_MINUS, KMOD_LCTRL, 2, 2},
        {"- alone", SDLK_MINUS, KMOD_NONE, 2, 2},
        {"Ctrl Alt - (not a zoom key)", SDLK_MINUS, KMOD_LCTRL | KMOD_LALT, 2, 2},
        {"Ctrl keypad -", SDLK_KP_MINUS, KMOD_LCTRL, 1, 1},
        {"Ctrl - at the limit", SDLK_MINUS, KMOD_LCTRL, 1, 1},
        {"Ctrl Shift =", SDLK_EQUALS, KMOD_LCTRL | KMOD_LSHIFT, 2, 2},
        {"Ctrl +", SDLK_PLUS, KMOD_LCTRL, 3, 3},
        {"Ctrl 0", SDLK_0, KMOD_LCTRL, 1, 1},
        {"Ctrl keypad 0 at 1x", SDLK_KP_0, KMOD_LCTRL, 1, 1},
    };
    for (const Step& s : steps) {
        press(s.sym, s.mod);
        const GameWindow::WindowPixels size = windowSize(window->sdlWindow());
        EXPECT_EQ(window->zoom().zoom(), s.zoom) << s.what;
        EXPECT_EQ(size.width, 957 * s.zoom) << s.what;
        EXPECT_EQ(size.height, 651 * s.zoom) << s.what;
        EXPECT_EQ(window->placement().zoom, s.zoom) << s.what;
        EXPECT_EQ(folder_.read().zoom(), s.saved) << s.what;
    }
    EXPECT_EQ(take(), Log{}) << "no zoom key reaches the game";

    // Where the screen holds less, the limit is lower.
    desktop_.area = {0, 0, 2000, 1400};
    for (int i = 0; i < 3; ++i)
        press(SDLK_EQUALS, KMOD_LCTRL);
    EXPECT_EQ(window->zoom().zoom(), 2);
}

TEST_F(ZoomTest, FullscreenTogglesWithF11AndAltEnterAndEnterAloneStillClicksStart) {
    press(SDLK_EQUALS, KMOD_LCTRL);
    ASSERT_EQ(window->zoom().zoom(), 2);
    struct Step {
        const char* what;
        SDL_Keycode sym;
        std::uint16_t mod;
        bool fullscreen;
        GameWindow::WindowPixels size;
        PictureBox picture;
    };
    // SDL's offscreen screen is 1024 x 768: in fullscreen the game shows at
    // 1x, centred, black around it.
    const Step steps[] = {
        {"F11", SDLK_F11, KMOD_NONE, true, {1024, 768, {}}, {33, 58, 957, 651}},
        {"F11 again", SDLK_F11, KMOD_NONE, false, {1914, 1302, {}}, {0, 0, 1914, 1302}},
        {"Alt Enter", SDLK_RETURN, KMOD_LALT, true, {1024, 768, {}}, {33, 58, 957, 651}},
        {"Alt keypad Enter", SDLK_KP_ENTER, KMOD_RALT, false, {1914, 1302, {}}, {0, 0, 1914, 1302}},
    };
    for (const Step& s : steps) {
        press(s.sym, s.mod);
        EXPECT_EQ(window->zoom().fullscreen(), s.fullscreen) << s.what;
        EXPECT_EQ((SDL_GetWindowFlags(window->sdlWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                      SDL_WINDOW_FULLSCREEN_DESKTOP,
                  s.fullscreen)
            << s.what;
        const GameWindow::WindowPixels size = windowSize(window->sdlWindow());
        EXPECT_EQ(size.width, s.size.width) << s.what;
        EXPECT_EQ(size.height, s.size.height) << s.what;
        const sledloop::testing::Difference d = shownAgainstGame(s.picture);
        EXPECT_EQ(d.worst, 0) << s.what << ": at " << d.where;
        EXPECT_EQ(folder_.read().fullscreen(), s.fullscreen) << s.what;
    }
    EXPECT_EQ(take(), Log{}) << "Alt+Enter is not also Enter";
    key(SDLK_RETURN, true);
    key(SDLK_RETURN, false);
    EXPECT_EQ(take(), Log{"button"});

    // The next run opens as this one was left: zoom 2, in fullscreen.
    press(SDLK_F11, KMOD_NONE);
    window.reset();
    std::string error;
    window = openWindow(error);
    ASSERT_TRUE(window) << error;
    window->pump();
    EXPECT_TRUE(window->zoom().fullscreen());
    EXPECT_EQ(window->zoom().zoom(), 2);
    const GameWindow::WindowPixels size = windowSize(window->sdlWindow());
    EXPECT_EQ(size.width, 1024);
    press(SDLK_F11, KMOD_NONE);
    EXPECT_EQ(windowSize(window->sdlWindow()).width, 1914) << "back to its zoom";
}

// The same game, the same events (the mouse at the same game pixels), at 1x,
// 2x and 3x: the same events reach the game, its picture is the same, and
// the window shows it with every pixel a zoom x zoom square.
TEST_F(ZoomTest, AtZoomTwoAndThreeTheWindowIsTheOneXPictureEnlargedAfterTheSameEvents) {
    struct Run {
        Log log;
        std::vector<std::uint32_t> game;
        GameWindow::WindowPixels parts;  // as the frames drawn in parts left it
        GameWindow::WindowPixels shown;  // drawn whole
    };
    auto play = [&](int zoom) {
        window.reset();
        desktop_.desktopScale = zoom;  // the first start takes the desktop's scale
        std::string error;
        window = openWindow(error);
        EXPECT_TRUE(window) << error;
        Run run;
        if (!window) return run;
        connectGame();
        window->pump();
        EXPECT_EQ(window->placement().zoom, zoom);
        startGame();
        // Each game pixel at the last window pixel of its square.
        const int last = zoom - 1;
        auto clickGame = [&](int x, int y) { clickAt(x * zoom + last, y * zoom + last); };
        clickGame(kCommand1.x + 10, kCommand1.y + 10);  // START
        wait(12'000);
        int k = -1;
        for (int s = 1; s <= state().LastSantaIndex && k < 0; ++s)
            if (state().SantaState[s] == StateWalkRight || state().SantaState[s] == StateWalkLeft)
                k = s;
        EXPECT_GT(k, 0) << "no santa walks at " << zoom << "x";
        if (k > 0) {
            const SpriteView& s = window->form().sprites[k];
            moveTo(s.left * zoom, s.top * zoom);  // the sprite's first window pixel
            window->pump();
            pressAt((s.left + 31) * zoom + last, (s.top + 31) * zoom + last);  // its last
            releaseAt((s.left + 31) * zoom + last, (s.top + 31) * zoom + last);
        }
        clickGame(kPalette[1].box.x, kPalette[1].box.y);   // ROCK, its first pixel
        moveTo(kPalette[2].box.x * zoom - 1, 500 * zoom);  // just beside JUMP
        wait(3'000);
        window->pump();
        run.log = take();
        run.parts = window->shownWindowPixels();
        run.game = window->readPixels();
        run.shown = window->readWindowPixels();
        return run;
    };
    const Run one = play(1);
    ASSERT_FALSE(one.log.empty());
    EXPECT_TRUE(std::find(one.log.begin(), one.log.end(), "click Frame2") != one.log.end());
    EXPECT_EQ(one.shown.argb, one.game) << "1x shows the game's own pixels";
    for (int zoom : {2, 3}) {
        const Run zoomed = play(zoom);
        EXPECT_EQ(zoomed.log, one.log) << zoom << "x";
        EXPECT_EQ(zoomed.game, one.game) << zoom << "x: the game's picture";
        ASSERT_EQ(zoomed.shown.width, 957 * zoom);
        ASSERT_EQ(zoomed.shown.height, 651 * zoom);
        const sledloop::testing::Difference d = sledloop::testing::difference(
            {zoomed.shown.width, zoomed.shown.height, zoomed.shown.argb},
            sledloop::testing::expectedWindow({kClient.w, kClient.h, one.game}, 957 * zoom,
                                              651 * zoom, {0, 0, 957 * zoom, 651 * zoom}));
        EXPECT_EQ(d.worst, 0) << zoom << "x, at " << d.where;
        EXPECT_TRUE(zoomed.parts.argb == zoomed.shown.argb) << zoom << "x: a stale part";
    }
}

TEST_F(ZoomTest, AtEveryZoomTheMouseReachesTheSameControlsAndThePointersGrow) {
    WindowOps& ops = window->ops();
    ops.hideTitle();
    ops.moveSprite(12, 600, 200);
    ops.showSprite(12);
    struct Case {
        const char* what;
        Box box;               // its first and last pixels are tried
        const char* expected;  // nullptr: nothing delivered
        PointerKind pointer;
    };
    const Case cases[] = {
        {"Frame1", kPalette[0].box, "click Frame1", PointerKind::Arrow},
        {"USE(1)", kPalette[1].stock, "click Frame2", PointerKind::IBeam},
        {"Frame4's icon box", kPalette[3].icon, "click Frame4", PointerKind::Arrow},
        {"the panel between two frames",
         {kPalette[0].box.x + 89, 560, 7, 1},
         nullptr,
         PointerKind::Arrow},
        {"santa(12)", {600, 200, 32, 32}, "press santa(12)", PointerKind::Icon},
        {"the field", {0, 0, 300, 300}, nullptr, PointerKind::Reticle},
    };
    for (int zoom : {1, 2, 3}) {
        while (window->zoom().zoom() < zoom)
            press(SDLK_EQUALS, KMOD_LCTRL);
        ASSERT_EQ(window->placement().zoom, zoom);
        take();
        for (const Case& c : cases) {
            for (auto [x, y] :
                 {std::pair{c.box.x * zoom, c.box.y * zoom},
                  std::pair{(c.box.x + c.box.w) * zoom - 1, (c.box.y + c.box.h) * zoom - 1}}) {
                moveTo(x, y);
                window->pump();
                EXPECT_EQ(window->pointer(), c.pointer) << c.what << " at " << zoom << "x";
                Log hover = take();
                if (c.pointer == PointerKind::Icon) {
                    EXPECT_EQ(hover, Log{"hover santa(12)"}) << zoom << "x";
                }
                clickAt(x, y);
                EXPECT_EQ(take(), c.expected ? Log{c.expected} : Log{})
                    << c.what << " at " << zoom << "x, " << x << "," << y;
            }
        }
        // One window pixel off the sprite is off it.
        clickAt(600 * zoom - 1, 200 * zoom);
        EXPECT_EQ(take(), Log{}) << zoom << "x";

        // The game's own pointers grow with the zoom, hot spot with them.
        for (PointerKind kind : {PointerKind::Reticle, PointerKind::Icon}) {
            const PointerPicture* p = window->cursors().picture(kind);
            ASSERT_TRUE(p);
            EXPECT_EQ(p->image.width, 32 * zoom);
            EXPECT_EQ(p->hotX / zoom, 16) << zoom << "x";
            EXPECT_EQ(p->hotY / zoom, 16) << zoom << "x";
        }
        const PointerPicture& reticle = window->pictures().reticle();
        EXPECT_EQ(window->cursors().picture(PointerKind::Reticle)->image.pixels,
                  enlarged(reticle, zoom).image.pixels);
    }
}

// A window manager may give the window any size: the game runs on, the
// whole of it in sight, at the largest whole zoom that fits or shrunk,
// centred, black around; the mouse still finds its controls, and frames
// drawn in parts leave what a whole redraw gives.
TEST_F(ZoomTest, AnyImposedSizeKeepsTheWholeGameInSightAndPlayable) {
    startGame();
    clickAt(kCommand1.x + 10, kCommand1.y + 10);
    wait(12'000);
    struct Case {
        int w, h;
        PictureBox box;
        int tolerance;  // the shrunk picture is rounded once more than the reference
    };
    const Case cases[] = {
        {500, 400, {0, 30, 500, 340}, 1},        {957, 600, {37, 0, 882, 600}, 1},
        {50, 651, {0, 308, 50, 34}, 1},          {1200, 900, {121, 124, 957, 651}, 0},
        {3840, 2160, {484, 103, 2871, 1953}, 0}, {957, 651, {0, 0, 957, 651}, 0},
    };
    for (const Case& c : cases) {
        const std::string size = std::to_string(c.w) + "x" + std::to_string(c.h);
        const int ticks = state().ClockTicks;
        SDL_SetWindowSize(window->sdlWindow(), c.w, c.h);
        wait(2'000);
        EXPECT_EQ(state().ClockTicks, ticks + 2) << size << ": the stage goes on";
        EXPECT_EQ(window->zoom().zoom(), 1) << size << ": the player's zoom stays";
        sledloop::testing::Difference d = shownAgainstGame(c.box);
        EXPECT_LE(d.worst, c.tolerance) << size << " at " << d.where;

        // Parts drawn as the santas walk leave the window a whole frame gives.
        wait(1'500);
        const GameWindow::WindowPixels parts = window->shownWindowPixels();
        const GameWindow::WindowPixels whole = window->readWindowPixels();
        ASSERT_EQ(parts.argb.size(), whole.argb.size()) << size;
        EXPECT_TRUE(parts.argb == whole.argb) << size << ": a stale part";

        // The mouse: ROCK's frame where it is shown, nothing in the margin.
        take();
        const Placement p = window->placement();
        const Box rock = p.toWindow(kPalette[1].box);
        clickAt(rock.x + rock.w / 2, rock.y + rock.h / 2);
        if (c.box.x > 0 || c.box.y > 0)
            clickAt(c.box.x > 0 ? 0 : c.w / 2, c.box.y > 0 ? 0 : c.h / 2);
        EXPECT_EQ(take(), Log{"click Frame2"}) << size;
    }
    EXPECT_EQ(window->readWindowPixels().argb, window->readPixels())
        << "back at its size, the game's own pixels";
}

}  // namespace
}  // namespace sledloop::sdl::testing
