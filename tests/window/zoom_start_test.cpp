// Where the game's picture lies at any window size and how the mouse maps
// back, the pointers enlarged with the zoom, and the zoom the first start
// picks from the player's settings and the desktop's scale.
#include <sstream>

#include "platform/sdl/cursors.h"
#include "platform/sdl/form_layout.h"
#include "platform/sdl/placement.h"
#include "support/manual_clock.h"
#include "window/zoom_fixture.h"

namespace sledloop::sdl::testing {
namespace {

TEST(PlacementTest, TheGameLiesCentredAtTheLargestWholeZoomOrShrunkToFitWhole) {
    struct Case {
        int w, h;
        Box box;
        int zoom;
    };
    const Case cases[] = {
        {957, 651, {0, 0, 957, 651}, 1},
        {1914, 1302, {0, 0, 1914, 1302}, 2},
        {1200, 900, {121, 124, 957, 651}, 1},
        {1024, 768, {33, 58, 957, 651}, 1},
        {3840, 2160, {484, 103, 2871, 1953}, 3},  // 4x would be too tall
        {1913, 1302, {478, 325, 957, 651}, 1},
        {500, 400, {0, 30, 500, 340}, 0},  // as wide as the window
        {957, 600, {37, 0, 882, 600}, 0},  // as high as the window
        {957, 650, {1, 0, 955, 650}, 0},
        {50, 651, {0, 308, 50, 34}, 0},
        {1, 1, {0, 0, 1, 1}, 0},
    };
    for (const Case& c : cases) {
        const Placement p = Placement::within(c.w, c.h);
        const std::string size = std::to_string(c.w) + "x" + std::to_string(c.h);
        EXPECT_EQ(p.zoom, c.zoom) << size;
        EXPECT_EQ(p.box.x, c.box.x) << size;
        EXPECT_EQ(p.box.y, c.box.y) << size;
        EXPECT_EQ(p.box.w, c.box.w) << size;
        EXPECT_EQ(p.box.h, c.box.h) << size;
    }
}

TEST(PlacementTest, EveryWindowPixelOfThePictureMapsIntoTheGameAndTheMarginOutside) {
    for (auto [w, h] :
         {std::pair{957, 651}, std::pair{1914, 1302}, std::pair{3840, 2160}, std::pair{1200, 900},
          std::pair{500, 400}, std::pair{957, 600}, std::pair{50, 651}}) {
        const Placement p = Placement::within(w, h);
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        // Along the middle row and column: inside the box each window pixel
        // lands in the game, in order, first and last pixel included; the
        // pixels beside the box land off the game's client area.
        auto along = [&](bool horizontal) {
            const int from = horizontal ? p.box.x : p.box.y;
            const int count = horizontal ? p.box.w : p.box.h;
            const int game = horizontal ? kClient.w : kClient.h;
            int last = -1;
            for (int i = from - 1; i <= from + count; ++i) {
                int x = horizontal ? i : p.box.x + p.box.w / 2;
                int y = horizontal ? p.box.y + p.box.h / 2 : i;
                p.toGame(x, y);
                const int g = horizontal ? x : y;
                if (i < from) {
                    EXPECT_LT(g, 0) << size;
                } else if (i == from + count) {
                    EXPECT_GE(g, game) << size;
                } else {
                    EXPECT_GE(g, last) << size << " at " << i;
                    EXPECT_LT(g, game) << size << " at " << i;
                    if (i == from) {
                        EXPECT_EQ(g, 0) << size;
                    }
                    if (i == from + count - 1) {
                        EXPECT_GE(g, game - (game + count - 1) / count) << size;
                    }
                    last = g;
                }
            }
        };
        along(true);
        along(false);
        // The pointer at a corner of a control's window pixels is at a game
        // pixel shown there, of the control at a whole zoom.
        const Box shown = p.toWindow(kCommand1);
        for (auto [wx, wy] : {std::pair{shown.x, shown.y},
                              std::pair{shown.x + shown.w - 1, shown.y + shown.h - 1}}) {
            int x = wx, y = wy;
            p.toGame(x, y);
            EXPECT_TRUE(p.toWindow({x, y, 1, 1}).contains(wx, wy)) << size << " at " << wx;
            if (p.zoom > 0) {
                EXPECT_TRUE(kCommand1.contains(x, y)) << size << " at " << wx;
            }
        }
    }
}

TEST(PointerPictureTest, EnlargedPointersAreSharpSquaresWithTheirHotSpotInTheSameSquare) {
    const PointerPicture one{iconPointerPicture(), 16, 16};
    for (int zoom : {2, 3}) {
        const PointerPicture big = enlarged(one, zoom);
        ASSERT_EQ(big.image.width, 32 * zoom);
        ASSERT_EQ(big.image.height, 32 * zoom);
        int bad = 0;
        for (int y = 0; y < big.image.height; ++y)
            for (int x = 0; x < big.image.width; ++x)
                bad += big.image.at(x, y) != one.image.at(x / zoom, y / zoom);
        EXPECT_EQ(bad, 0) << zoom;
        EXPECT_EQ(big.hotX / zoom, one.hotX) << zoom;
        EXPECT_EQ(big.hotY / zoom, one.hotY) << zoom;
    }
}

class StartZoomTest : public ::testing::Test {};

TEST_F(StartZoomTest, ThePlayersZoomOrAtFirstTheDesktopsScaleNeverMoreThanFits) {
    struct Case {
        const char* what;
        int saved;  // 0: nothing saved
        int scale;
        Box area;
        int expected;
    };
    const Case cases[] = {
        {"a first start on an ordinary screen", 0, 1, {0, 0, 1920, 1080}, 1},
        {"a first start at 200 %", 0, 2, {0, 0, 3840, 2160}, 2},
        {"a first start at 400 % on a screen that holds 3x", 0, 4, {0, 0, 3840, 2160}, 3},
        {"a first start at 200 % on a small screen", 0, 2, {0, 0, 1280, 1024}, 1},
        {"a screen too small even for 1x", 0, 2, {0, 0, 800, 600}, 1},
        {"the player chose 3", 3, 1, {0, 0, 3840, 2160}, 3},
        {"the player chose 1 on a desktop at 200 %", 1, 2, {0, 0, 3840, 2160}, 1},
        {"the player chose 16, the screen holds 3", 16, 1, {0, 0, 3840, 2160}, 3},
    };
    for (const Case& c : cases) {
        SettingsFolder folder;
        if (c.saved) folder.read().setZoom(c.saved);
        TestDesktop desktop;
        desktop.area = c.area;
        desktop.desktopScale = c.scale;
        std::unique_ptr<store::Settings> settings = folder.open();
        sledloop::testing::ManualClock clock;
        std::string error;
        std::unique_ptr<GameWindow> window =
            GameWindow::open(error, &clock, settings.get(), &desktop);
        ASSERT_TRUE(window) << error;
        window->pump();
        const GameWindow::WindowPixels size = windowSize(window->sdlWindow());
        EXPECT_EQ(window->zoom().zoom(), c.expected) << c.what;
        EXPECT_EQ(size.width, 957 * c.expected) << c.what;
        EXPECT_EQ(size.height, 651 * c.expected) << c.what;
        EXPECT_EQ(window->placement().zoom, c.expected) << c.what;
        EXPECT_EQ(window->cursors().zoom(), c.expected) << c.what;
        // Only what the player chose is kept: the desktop may change its scale.
        EXPECT_EQ(folder.read().zoom(), c.saved) << c.what;
        EXPECT_FALSE(window->zoom().fullscreen()) << c.what;
    }
}

}  // namespace
}  // namespace sledloop::sdl::testing
