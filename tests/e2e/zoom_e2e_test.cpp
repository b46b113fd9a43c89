// The built game at other sizes on a private X server as large as a 4K
// laptop's desktop at 2x: the zoom it opens at from the desktop's scale, and
// the sizes a tiling window manager or a small screen imposes on it, which
// once ended it with an X error. Looked at through the server's own pixels.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "e2e/player_home.h"
#include "e2e/process.h"
#include "e2e/x11_capture.h"
#include "e2e/xvfb.h"
#include "platform/sdl/form_layout.h"
#include "support/scaled_picture.h"

namespace sledloop::e2e {
namespace {

using namespace std::chrono_literals;
using sledloop::testing::PictureBox;

bool succeeded(const RunResult& r) {
    return r.status && r.status->exited && r.status->code == 0;
}

class ZoomOnX : public ::testing::Test {
  protected:
    struct Game {
        std::unique_ptr<Process> process;
        unsigned long window = 0;
        std::string errors;
    };

    void SetUp() override {
        std::string error;
        xvfb_ = Xvfb::start(error, "2560x1600x24");
        ASSERT_TRUE(xvfb_) << error;
        x11_ = X11Connection::open(xvfb_->display());
        ASSERT_TRUE(x11_);
        home_ = std::make_unique<PlayerHome>(/*helpSeen=*/true);
    }

    // The game on our server with a player's configuration folder of its
    // own (nothing kept from another run), and `gdkScale` unless empty.
    Game start(const std::string& gdkScale) {
        Game game;
        game.errors = home_->errors();
        std::map<std::string, std::optional<std::string>> env{
            {"DISPLAY", xvfb_->display()},
            {"SDL_VIDEODRIVER", std::nullopt},
            {"WAYLAND_DISPLAY", std::nullopt},
            {"GDK_SCALE", gdkScale.empty() ? std::nullopt : std::optional(gdkScale)},
            {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (home_->data() / "no-bus").string()}};
        env.merge(home_->env());
        game.process = std::make_unique<Process>(
            Process::Options{{SLEDLOOP_BIN}, env, SLEDLOOP_BIN_DIR, "", game.errors, -1});
        const RunResult search =
            runProgram({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^sledloop$"},
                       xvfb_->display(), 20s);
        EXPECT_TRUE(succeeded(search)) << "no window; the game said: " << readFile(game.errors);
        if (succeeded(search)) game.window = std::stoul(search.out);
        return game;
    }

    // Closes it as the close box does: it must end with status 0.
    void close(Game& game) {
        ASSERT_TRUE(x11_->requestClose(game.window));
        const std::optional<ExitStatus> status = game.process->wait(15s);
        ASSERT_TRUE(status) << "the game did not end when its window was closed";
        EXPECT_TRUE(status->exited);
        EXPECT_EQ(status->code, 0) << readFile(game.errors);
    }

    // The window once it is `w` x `h` and drawn at a whole zoom: the
    // panel's green at its place in the picture shows the frame is there.
    // Nothing when it does not come.
    std::optional<Capture> drawn(const Game& game, int w, int h, PictureBox box) {
        std::optional<Capture> shot;
        const int px = box.x + (100 * box.w) / kClientWidth;
        const int py = box.y + (490 * box.h) / kClientHeight;
        const bool came = within(10s, [&] {
            shot = x11_->capture(game.window);
            return shot && shot->width == w && shot->height == h &&
                   (shot->at(px, py) & 0xFFFFFF) == 0x004000;
        });
        return came ? shot : std::nullopt;
    }

    // The game's own 957 x 651 title screen, as the game shows it at 1x.
    std::vector<std::uint32_t> titleAtOneX() {
        x11_->setResources("");
        Game game = start("");
        std::optional<Capture> shot = drawn(game, 957, 651, {0, 0, 957, 651});
        close(game);
        return shot ? shot->argb : std::vector<std::uint32_t>{};
    }

    sledloop::testing::Difference against(const Capture& shot,
                                          const std::vector<std::uint32_t>& title, PictureBox box) {
        return sledloop::testing::difference(
            {shot.width, shot.height, shot.argb},
            sledloop::testing::expectedWindow({kClientWidth, kClientHeight, title}, shot.width,
                                              shot.height, box));
    }

    std::unique_ptr<Xvfb> xvfb_;
    std::unique_ptr<X11Connection> x11_;
    std::unique_ptr<PlayerHome> home_;
};

TEST_F(ZoomOnX, TheFirstStartTakesTheDesktopsScaleAsFarAsTheScreenHoldsIt) {
    const std::vector<std::uint32_t> title = titleAtOneX();
    ASSERT_EQ(title.size(), 957u * 651u) << "no title screen at 1x";
    struct Case {
        const char* what;
        std::string gdkScale;
        std::string resources;
        int zoom;
    };
    const Case cases[] = {
        {"GDK_SCALE=2", "2", "", 2},
        {"Xft.dpi 192", "", "Xft.dpi:\t192\n", 2},
        {"Xft.dpi 144 (150 %)", "", "Xft.antialias:\t1\nXft.dpi:\t144\n", 2},
        {"Xft.dpi 96", "", "Xft.dpi:\t96\n", 1},
        {"GDK_SCALE=3 on a screen that holds 2x", "3", "", 2},
        {"GDK_SCALE=1 says more than Xft.dpi", "1", "Xft.dpi:\t192\n", 1},
        {"GDK_SCALE that is no number", "two", "", 1},
    };
    for (const Case& c : cases) {
        home_.reset();  // each start a first one
        home_ = std::make_unique<PlayerHome>(/*helpSeen=*/true);
        x11_->setResources(c.resources);
        Game game = start(c.gdkScale);
        ASSERT_NE(game.window, 0u) << c.what;
        const int w = 957 * c.zoom, h = 651 * c.zoom;
        const std::optional<Capture> shot = drawn(game, w, h, {0, 0, w, h});
        ASSERT_TRUE(shot) << c.what;
        EXPECT_EQ(shot->width, w) << c.what;
        EXPECT_EQ(shot->height, h) << c.what;
        const std::optional<WindowFacts> facts = x11_->facts(game.window);
        ASSERT_TRUE(facts);
        EXPECT_EQ(facts->x, (2560 - w) / 2) << c.what << ": centred";
        EXPECT_EQ(facts->y, (1600 - h) / 2) << c.what << ": centred";
        if (shot->width == w && shot->height == h) {
            const sledloop::testing::Difference d = against(*shot, title, {0, 0, w, h});
            EXPECT_EQ(d.worst, 0) << c.what << ": not the 1x picture enlarged, at " << d.where;
        }
        close(game);
    }
}

TEST_F(ZoomOnX, TheZoomKeysResizeAndRecentreTheWindowAndTheNextStartKeepsTheZoom) {
    x11_->setResources("");
    Game game = start("2");
    ASSERT_NE(game.window, 0u);
    ASSERT_TRUE(drawn(game, 1914, 1302, {0, 0, 1914, 1302}));
    struct Step {
        const char* keys;
        int zoom;
    };
    // The screen holds 2x: a third step up is refused.
    const Step steps[] = {{"ctrl+minus", 1}, {"ctrl+equal", 2},  {"ctrl+plus", 2},
                          {"ctrl+0", 1},     {"ctrl+KP_Add", 2}, {"ctrl+KP_Subtract", 1}};
    for (const Step& s : steps) {
        ASSERT_TRUE(succeeded(
            runProgram({"xdotool", "key", "--window", std::to_string(game.window), s.keys},
                       xvfb_->display(), 10s)))
            << s.keys;
        const int w = 957 * s.zoom, h = 651 * s.zoom;
        EXPECT_TRUE(drawn(game, w, h, {0, 0, w, h})) << s.keys;
        const std::optional<WindowFacts> facts = x11_->facts(game.window);
        ASSERT_TRUE(facts);
        EXPECT_EQ(facts->x, (2560 - w) / 2) << s.keys << ": centred";
        EXPECT_EQ(facts->y, (1600 - h) / 2) << s.keys << ": centred";
    }
    close(game);
    const std::string settings = readFile((home_->config() / "settings.txt").string());
    EXPECT_NE(settings.find("zoom = 1"), std::string::npos) << settings;

    // The player's zoom, not the desktop's scale, from now on.
    game = start("2");
    ASSERT_NE(game.window, 0u);
    EXPECT_TRUE(drawn(game, 957, 651, {0, 0, 957, 651}));
    close(game);
}

TEST_F(ZoomOnX, ImposedSizesLeaveItRunningWithTheWholeGameInSight) {
    const std::vector<std::uint32_t> title = titleAtOneX();
    ASSERT_EQ(title.size(), 957u * 651u) << "no title screen at 1x";
    Game game = start("2");
    ASSERT_NE(game.window, 0u);
    ASSERT_TRUE(drawn(game, 1914, 1302, {0, 0, 1914, 1302}));
    struct Case {
        int w, h;
        PictureBox box;
        int tolerance;  // shrunk: rounded once more than the reference
    };
    const Case cases[] = {
        {500, 400, {0, 30, 500, 340}, 1},    {957, 600, {37, 0, 882, 600}, 1},
        {50, 651, {0, 308, 50, 34}, 1},      {1200, 900, {121, 124, 957, 651}, 0},
        {957, 651, {0, 0, 957, 651}, 0},     {2560, 1600, {323, 149, 1914, 1302}, 0},
        {1914, 1302, {0, 0, 1914, 1302}, 0},
    };
    for (const Case& c : cases) {
        const std::string size = std::to_string(c.w) + "x" + std::to_string(c.h);
        // In the corner, as a tiling window manager puts it: all of it on
        // the screen, where the server lets its pixels be read.
        const RunResult resize = runProgram(
            {"xdotool", "windowmove", std::to_string(game.window), "0", "0", "windowsize",
             std::to_string(game.window), std::to_string(c.w), std::to_string(c.h)},
            xvfb_->display(), 10s);
        ASSERT_TRUE(succeeded(resize)) << size;
        std::optional<Capture> shot;
        sledloop::testing::Difference d{-1, "no frame"};
        within(10s, [&] {
            shot = x11_->capture(game.window);
            if (shot && shot->width == c.w && shot->height == c.h) d = against(*shot, title, c.box);
            return d.worst >= 0 && d.worst <= c.tolerance;
        });
        EXPECT_LE(d.worst, c.tolerance) << size << ": at " << d.where;
        EXPECT_GE(d.worst, 0) << size << ": " << d.where;
        // The X error that once ended it came back for the drawing at the
        // new size: it is read before the answer to a later ping.
        ASSERT_TRUE(x11_->answersPing(game.window, 10s))
            << size << ": the game does not answer: " << readFile(game.errors);
        ASSERT_FALSE(game.process->wait(0ms))
            << size << ": the game ended: " << readFile(game.errors);
        if (shot) {
            const std::string png = (home_->data() / ("zoom-" + size + ".png")).string();
            writePng(*shot, png);
        }
    }

    // Shrunk into 500 x 400, START is still where it is shown, and the stage
    // begins: the title goes, and the band between the top two floors is
    // black where the title's green was.
    ASSERT_TRUE(
        succeeded(runProgram({"xdotool", "windowsize", std::to_string(game.window), "500", "400"},
                             xvfb_->display(), 10s)));
    auto bandIsBlack = [&](const Capture& shot) {
        for (int y = 30 + 170 * 340 / 651; y <= 30 + 200 * 340 / 651; ++y)
            for (int x = 100 * 500 / 957; x <= 800 * 500 / 957; ++x)
                if ((shot.at(x, y) & 0xFFFFFF) != 0) return false;
        return true;
    };
    std::optional<Capture> shot;
    ASSERT_TRUE(within(10s, [&] {
        shot = x11_->capture(game.window);
        return shot && shot->width == 500 && shot->height == 400;
    }));
    ASSERT_FALSE(bandIsBlack(*shot)) << "the title should be there before START";
    const sdl::Box& start = sdl::kCommand1;
    const int x = (start.x + start.w / 2) * 500 / 957;
    const int y = 30 + (start.y + start.h / 2) * 340 / 651;
    ASSERT_TRUE(
        succeeded(runProgram({"xdotool", "mousemove", "--window", std::to_string(game.window),
                              std::to_string(x), std::to_string(y), "click", "1"},
                             xvfb_->display(), 10s)));
    EXPECT_TRUE(within(10s, [&] {
        shot = x11_->capture(game.window);
        return shot && shot->width == 500 && bandIsBlack(*shot);
    })) << "no stage after START in the shrunk window";

    // Again while the santas walk and the clock counts, each change drawn
    // in parts: the game runs on in every size, black around the picture
    // and the panel's green where the picture shows it.
    for (const Case& c : cases) {
        const std::string size = std::to_string(c.w) + "x" + std::to_string(c.h);
        ASSERT_TRUE(succeeded(runProgram(
            {"xdotool", "windowmove", std::to_string(game.window), "0", "0", "windowsize",
             std::to_string(game.window), std::to_string(c.w), std::to_string(c.h)},
            xvfb_->display(), 10s)))
            << size;
        const int px = c.box.x + 700 * c.box.w / 957, py = c.box.y + 600 * c.box.h / 651;
        const auto inSight = [&](const Capture& s) {
            if (s.width != c.w || s.height != c.h) return false;
            for (int y = 0; y < c.h; ++y)
                for (int x = 0; x < c.w; ++x) {
                    const bool margin = x < c.box.x || y < c.box.y || x >= c.box.x + c.box.w ||
                                        y >= c.box.y + c.box.h;
                    if (margin && (s.at(x, y) & 0xFFFFFF) != 0) return false;
                }
            return (s.at(px, py) & 0xFFFFFF) == 0x004000;
        };
        std::optional<Capture> whole;
        EXPECT_TRUE(within(10s,
                           [&] {
                               whole = x11_->capture(game.window);
                               return whole && inSight(*whole);
                           }))
            << size << " during the stage";
        // Then the santas or the clock move on, drawn in parts at this size.
        EXPECT_TRUE(whole && within(10s,
                                    [&] {
                                        shot = x11_->capture(game.window);
                                        return shot && inSight(*shot) && shot->argb != whole->argb;
                                    }))
            << size << ": nothing drawn in parts during the stage";
        ASSERT_TRUE(x11_->answersPing(game.window, 10s))
            << size << " during the stage: the game does not answer: " << readFile(game.errors);
        ASSERT_FALSE(game.process->wait(0ms))
            << size << " during the stage: the game ended: " << readFile(game.errors);
    }
    close(game);
}

}  // namespace
}  // namespace sledloop::e2e
