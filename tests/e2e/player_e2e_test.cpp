// The player's layer in the built game on a private X server, with keys
// typed by xdotool: the help on the first run, pause, the skill keys, sound
// off kept for the next run, and the stage choice from saved progress.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "e2e/player_home.h"
#include "e2e/process.h"
#include "e2e/x11_capture.h"
#include "e2e/xvfb.h"
#include "platform/sdl/form_layout.h"
#include "platform/sdl/overlay.h"
#include "platform/sdl/picture_set.h"
#include "support/pixels.h"

namespace sledloop::e2e {
namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t kHelpNavy = 0x000040;
constexpr std::uint32_t kSignYellow = 0xFFFF00;
constexpr std::uint32_t kChosenFrame = 0xFFFF80;

class PlayerOnX : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        xvfb_ = Xvfb::start(error);
        ASSERT_TRUE(xvfb_) << error;
        x11_ = X11Connection::open(xvfb_->display());
        ASSERT_TRUE(x11_);
    }

    // Starts the built game for `home` and waits for its first frame: the
    // panel's green at its place.
    void start(const PlayerHome& home) {
        errors_ = home.errors();
        std::map<std::string, std::optional<std::string>> env{
            {"DISPLAY", xvfb_->display()},
            {"SDL_VIDEODRIVER", std::nullopt},
            {"WAYLAND_DISPLAY", std::nullopt},
            {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + ::testing::TempDir() + "no-bus"}};
        env.merge(home.env());
        game_ = std::make_unique<Process>(
            Process::Options{{SLEDLOOP_BIN}, env, SLEDLOOP_BIN_DIR, "", errors_, -1});
        const RunResult search =
            runProgram({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^sledloop$"},
                       xvfb_->display(), 20s);
        ASSERT_TRUE(search.status && search.status->exited && search.status->code == 0)
            << "no window appeared; the game said: " << readFile(errors_);
        window_ = std::stoul(search.out);
        ASSERT_TRUE(
            becomes(100, sdl::kPanel.y + 10,
                    sdl::kPanelColor.r << 16 | sdl::kPanelColor.g << 8 | sdl::kPanelColor.b))
            << "no frame drawn";
    }
    void key(const std::string& name) {
        const RunResult typed = runProgram(
            {"xdotool", "key", "--window", std::to_string(window_), name}, xvfb_->display(), 10s);
        ASSERT_TRUE(typed.status && typed.status->exited && typed.status->code == 0) << typed.out;
    }
    // The colour of a window pixel becomes `rgb` (or stops being it) within a few seconds.
    bool becomes(int x, int y, std::uint32_t rgb, bool is = true) {
        return within(10s, [&] {
            const std::optional<Capture> shot = x11_->capture(window_);
            return shot && ((shot->at(x, y) & 0xFFFFFF) == rgb) == is;
        });
    }
    // What a box of the window shows now; empty when it cannot be captured.
    std::vector<std::uint32_t> look(const sdl::Box& box) {
        const std::optional<Capture> shot = x11_->capture(window_);
        std::vector<std::uint32_t> pixels;
        for (int y = box.y; shot && y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x)
                pixels.push_back(shot->at(x, y) & 0xFFFFFF);
        return pixels;
    }
    void run(const std::vector<std::string>& argv) {
        const RunResult done = runProgram(argv, xvfb_->display(), 10s);
        ASSERT_TRUE(done.status && done.status->exited && done.status->code == 0) << done.out;
    }
    void close() {
        ASSERT_TRUE(x11_->requestClose(window_));
        const std::optional<ExitStatus> status = game_->wait(15s);
        ASSERT_TRUE(status) << "the game did not end when its window was closed";
        EXPECT_TRUE(status->exited && status->code == 0) << readFile(errors_);
        game_.reset();
    }

    std::unique_ptr<Xvfb> xvfb_;
    std::unique_ptr<X11Connection> x11_;
    std::unique_ptr<Process> game_;
    std::string errors_;
    unsigned long window_ = 0;
};

TEST_F(PlayerOnX, HelpPauseSkillKeysAndSoundOffKeptForTheNextRun) {
    const PlayerHome home(/*helpSeen=*/false);
    start(home);
    const int hx = sdl::kHelp.x + 6, hy = sdl::kHelp.y + 6;
    EXPECT_TRUE(becomes(hx, hy, kHelpNavy)) << "the help on the first run";
    key("Escape");
    EXPECT_TRUE(becomes(hx, hy, kHelpNavy, false)) << "Escape closes it";

    key("Return");  // START
    const sdl::Box& sign = sdl::kPausedSign;
    key("p");
    EXPECT_TRUE(becomes(sign.x, sign.y + sign.h / 2, kSignYellow)) << "PAUSED";
    key("p");
    EXPECT_TRUE(becomes(sign.x, sign.y + sign.h / 2, kSignYellow, false));
    const sdl::Box& rock = sdl::kPalette[1].box;
    key("2");
    EXPECT_TRUE(becomes(rock.x + 8, rock.y + 100, kChosenFrame)) << "ROCK chosen by its key";
    key("m");
    EXPECT_TRUE(within(10s, [&] {
        return readFile((home.config() / "settings.txt").string()).find("sound = no") !=
               std::string::npos;
    })) << readFile((home.config() / "settings.txt").string());
    close();

    start(home);
    EXPECT_TRUE(becomes(hx, hy, kHelpNavy, false)) << "no help on the second run";
    const std::string settings = readFile((home.config() / "settings.txt").string());
    EXPECT_NE(settings.find("help_seen = yes"), std::string::npos) << settings;
    EXPECT_NE(settings.find("sound = no"), std::string::npos) << settings;
    close();
}

TEST_F(PlayerOnX, SavedProgressOpensOnTheNextStageAndOffersTheOnesReached) {
    const PlayerHome home(/*helpSeen=*/true);
    std::ofstream(home.data() / "progress.txt") << "stage1.cleared = yes\nstage1.best = 63\n";
    start(home);
    const sdl::Box& line = sdl::kStageLine;
    ASSERT_TRUE(becomes(line.x, line.y + line.h / 2, kSignYellow)) << "the stage line shows";
    const auto lineNow = [&] {
        const std::optional<Capture> shot = x11_->capture(window_);
        std::vector<std::uint32_t> pixels;
        for (int y = line.y; shot && y < line.y + line.h; ++y)
            for (int x = line.x; x < line.x + line.w; ++x)
                pixels.push_back(shot->at(x, y));
        return pixels;
    };
    const std::vector<std::uint32_t> stage2 = lineNow();
    std::vector<std::uint32_t> stage1;
    key("Left");
    EXPECT_TRUE(within(10s, [&] {
        stage1 = lineNow();
        return stage1 != stage2;
    })) << "stage 1 chosen";
    key("Right");
    EXPECT_TRUE(within(10s, [&] { return lineNow() == stage2; })) << "back to stage 2";
    // Stage 3 is not reached: Right is refused, so Left goes back to 1 (from
    // a stage 3 it would go to 2).
    key("Right");
    key("Left");
    EXPECT_TRUE(within(10s, [&] { return lineNow() == stage1; })) << "Right went past stage 2";
    close();
}

// A settings file nobody can read sense into is set aside, and a data
// folder that cannot be written costs the records: the game plays all the same.
TEST_F(PlayerOnX, BadAndUnwritableFilesNeverStopTheGame) {
    const PlayerHome home(/*helpSeen=*/true);
    std::ofstream(home.config() / "settings.txt") << "\x01 this is not a setting\n";
    std::filesystem::remove_all(home.data());
    std::ofstream(home.data()) << "a file where the data folder should be";
    start(home);
    key("Return");
    const sdl::Box& sign = sdl::kPausedSign;
    key("p");
    EXPECT_TRUE(becomes(sign.x, sign.y + sign.h / 2, kSignYellow)) << "the game plays";
    close();
    const std::string said = readFile(errors_);
    EXPECT_NE(said.find("settings.txt is not understood; kept as settings.txt.bad-"),
              std::string::npos)
        << said;
    EXPECT_NE(said.find("sledloop: progress is not kept: "), std::string::npos) << said;
    bool setAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(home.config()))
        setAside |= entry.path().filename().string().rfind("settings.txt.bad-", 0) == 0;
    EXPECT_TRUE(setAside);
}

// Backspace held takes the running stage back to its START, where the TIME
// display shows what it showed before START, and lets go paused; Ctrl+Z
// takes back a DIG given to a santa, its stock with it.
TEST_F(PlayerOnX, BackspaceHeldRewindsAndCtrlZUndoes) {
    const PlayerHome home(/*helpSeen=*/true);
    start(home);
    const sdl::Box& time = sdl::kFrame6;
    const std::vector<std::uint32_t> beforeStart = look(time);
    ASSERT_FALSE(beforeStart.empty());
    key("Return");
    // The clock counts two seconds: the stage runs.
    // The TIME display changes `n` times from how it looked before START.
    const auto clockGoesOn = [&](int n) {
        std::vector<std::uint32_t> shown = beforeStart;
        for (int change = 0; change < n; ++change) {
            if (!within(20s, [&] {
                    const std::vector<std::uint32_t> now = look(time);
                    if (now.empty() || now == shown) return false;
                    shown = now;
                    return true;
                }))
                return false;
        }
        return true;
    };
    ASSERT_TRUE(clockGoesOn(2)) << "the clock did not go on";
    const std::string id = std::to_string(window_);
    run({"xdotool", "keydown", "--window", id, "BackSpace"});
    EXPECT_TRUE(within(20s, [&] { return look(time) == beforeStart; }))
        << "the clock did not go back to START";
    run({"xdotool", "keyup", "--window", id, "BackSpace"});
    const sdl::Box& sign = sdl::kPausedSign;
    EXPECT_TRUE(becomes(sign.x, sign.y + sign.h / 2, kSignYellow)) << "paused where let go";

    // On again until a santa walks, paused, and DIG (chosen at START) given to it.
    key("p");
    EXPECT_TRUE(becomes(sign.x, sign.y + sign.h / 2, kSignYellow, false));
    const sdl::PictureSet pictures = sdl::PictureSet::load();
    std::optional<std::pair<int, int>> santa;
    const auto findSanta = [&] {
        const std::optional<Capture> shot = x11_->capture(window_);
        if (!shot) return false;
        const sledloop::testing::PixelGrid view{shot->width, shot->height, shot->argb};
        for (const SpriteSource s :
             {SpriteSource::santaS, SpriteSource::santa0, SpriteSource::santa20}) {
            const sdl::Picture& p = pictures.sprite(s);
            for (int top = 0; top + p.height <= kFieldHeight; ++top)
                for (int left = 0; left + p.width <= shot->width; ++left)
                    if (sledloop::testing::shows(view, p, left, top)) {
                        santa = {left + p.width / 2, top + p.height / 2};
                        return true;
                    }
        }
        return false;
    };
    // Four seconds on the clock: the first santa walks on the top floor.
    ASSERT_TRUE(clockGoesOn(4)) << "the clock did not go on after the pause";
    key("p");
    ASSERT_TRUE(becomes(sign.x, sign.y + sign.h / 2, kSignYellow));
    ASSERT_TRUE(findSanta()) << "the santa under the pause";
    const sdl::Box& dig = sdl::kPalette[3].box;
    const std::vector<std::uint32_t> digBefore = look(dig);
    run({"xdotool", "mousemove", "--window", id, std::to_string(santa->first),
         std::to_string(santa->second), "click", "1"});
    ASSERT_TRUE(within(10s, [&] { return look(dig) != digBefore; })) << "no DIG given";
    key("ctrl+z");
    EXPECT_TRUE(within(10s, [&] { return look(dig) == digBefore; })) << "the DIG not taken back";
    EXPECT_TRUE(becomes(sign.x, sign.y + sign.h / 2, kSignYellow)) << "paused after the undo";
    close();
}

}  // namespace
}  // namespace sledloop::e2e
