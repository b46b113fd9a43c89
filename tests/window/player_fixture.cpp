/*
 * Builds and tears down the fixture's game. openGame wires settings, progress, the window and the
 * mixer, with a tee that sends every screen and sound call both to the real ports and into the
 * trace, then hands all of them to the player game. The input helpers push SDL events and pump the
 * window, so each event is delivered before they return. closeGame resets the parts in exact
 * reverse of their construction.
 */
#include "window/player_fixture.h"

#include <fstream>

#include "platform/sdl/form_layout.h"
#include "platform/sdl/hit_test.h"
#include "support/sdl_events.h"
#include "support/virtual_time.h"

namespace sledloop::sdl::testing {

namespace fs = std::filesystem;

namespace {

// An ASSERT in a void helper returns only from this helper, so the test goes on after a refused
// event, marked failed.
void push(SDL_Event e) {
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

}  // namespace

void PlayerWindowTest::TearDown() {
    closeGame();
}

void PlayerWindowTest::openGame(bool load) {
    // Closing first lets a second call in one test read back what the first run saved in the same
    // folders.
    closeGame();
    settings_ = std::make_unique<store::Settings>(config(), log_);
    progress_ = std::make_unique<player::Progress>(data(), log_);
    std::string error;
    window = GameWindow::open(error, &clock_, settings_.get());
    ASSERT_TRUE(window) << error;
    sound_ = MixerSound::open(log_);
    tee_ = std::make_unique<sledloop::testing::TeePorts>(trace_, window->ops(), *sound_);
    game_ = std::make_unique<player::PlayerGame>(
        player::PlayerGame::Parts{.screen = *tee_,
                                  .sound = *tee_,
                                  .speakers = sound_.get(),
                                  .settings = settings_.get(),
                                  .progress = progress_.get(),
                                  .replays = data() / "replays",
                                  .log = &log_,
                                  .watch = &echo_,
                                  .reopenScreen = [this] { window->reopen(); },
                                  .keepScreen = [this] { return window->keep(); }});
    window->connect(*game_);
    // With load false the game is connected but nothing is delivered or drawn, so a test can
    // inspect the window before its first frame.
    if (!load) return;
    window->load();
    window->pump();
}

void PlayerWindowTest::closeGame() {
    // The mixer goes before the window ends SDL.
    game_.reset();
    tee_.reset();
    sound_.reset();
    window.reset();
    progress_.reset();
    settings_.reset();
}

void PlayerWindowTest::tap(SDL_Keycode key, std::uint16_t mod) {
    SDL_Event down = sledloop::testing::keyPress(key, true);
    down.key.keysym.mod = mod;
    SDL_Event up = sledloop::testing::keyPress(key, false);
    up.key.keysym.mod = mod;
    push(down);
    push(up);
    window->pump();
}

void PlayerWindowTest::clickAt(int x, int y) {
    push(sledloop::testing::mouseButton(true, x, y));
    push(sledloop::testing::mouseButton(false, x, y));
    window->pump();
}

void PlayerWindowTest::moveTo(int x, int y) {
    push(sledloop::testing::mouseMotion(x, y));
    window->pump();
}

void PlayerWindowTest::clickStart() {
    clickAt(kCommand1.x + kCommand1.w / 2, kCommand1.y + kCommand1.h / 2);
}

bool PlayerWindowTest::spritePixel(int slot, int& x, int& y) const {
    const SpriteView& s = window->form().sprites[slot];
    // Only the tile's inner part, 8 pixels in from each edge, is scanned. The first pixel whose
    // hit test names this sprite wins, so a control drawn over part of the sprite is passed over.
    for (int dy = 8; dy < kTileSize - 8; ++dy) {
        for (int dx = 8; dx < kTileSize - 8; ++dx) {
            if (hitTest(window->form(), s.left + dx, s.top + dy) == Hit{Target::Sprite, slot}) {
                x = s.left + dx;
                y = s.top + dy;
                return true;
            }
        }
    }
    return false;
}

void PlayerWindowTest::wait(std::int64_t ms) {
    sledloop::testing::runFor(*window, *game_, clock_, ms);
}

void PlayerWindowTest::writeSettings(const std::string& text) {
    fs::create_directories(config());
    // The folder is made first, since the stream cannot create a file in a missing directory.
    std::ofstream(config() / "settings.txt") << text;
}

void PlayerWindowTest::writeProgress(const std::string& text) {
    fs::create_directories(data());
    std::ofstream(data() / "progress.txt") << text;
}

}  // namespace sledloop::sdl::testing
