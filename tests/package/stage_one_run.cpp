/*
 * Plays stage 1 of a game process on an X display and records what it saw in a StageOneSeen.
 * playStageOne starts the game with SDL's sound written to a raw file, uses xdotool to wait for a
 * visible window named sledloop, and captures that window over X11 until the panel colour shows.
 * It then clicks START, waits for the wall border and for another second of sound, and asks the
 * window to close. Any early stop fills in failure and returns, so the later fields keep their
 * defaults. playFromAnotherFolder builds the run for a Linux program on a fresh Xvfb server, and
 * winePath gives the path form a Wine program reads.
 */
#include "package/stage_one_run.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "e2e/player_home.h"
#include "e2e/x11_capture.h"
#include "e2e/xvfb.h"
#include "pictures/pictures.h"
#include "platform/sdl/form_layout.h"
#include "support/pixels.h"

namespace sledloop::package {

namespace {

using namespace std::chrono_literals;

// A run counts only when there is a status and it shows a normal exit with code 0; a missing
// status or a signal counts as not run.
bool ran(const e2e::RunResult& r) {
    return r.status && r.status->exited && r.status->code == 0;
}

// Wraps the capture's raw ARGB buffer for the shared pixel check, so callers can pass a capture
// directly; width defaults to a whole 32-pixel tile, and the border check passes 29 for the tile
// cut by the right edge.
bool shows(const e2e::Capture& c, const pictures::Image& p, int left, int top, int width = 32) {
    return sledloop::testing::shows({c.width, c.height, c.argb}, p, left, top, width);
}

// What SDL says on standard error whenever its disk driver is chosen.
std::string withoutDiskDriverNotes(const std::string& text) {
    // Keeps every line that does not begin with "CRITICAL: ", each ended with a newline even if
    // the last lacked one; e.g. "a\nCRITICAL: x\nb" becomes "a\nb\n".
    std::istringstream lines(text);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("CRITICAL: ")) kept += line + "\n";
    }
    return kept;
}

// The mixer's 44100 frames a second of two 16-bit samples.
constexpr std::uintmax_t kOneSecondOfSound = 44100 * 2 * 2;

// Returns 0 when the size cannot be read, for instance before the disk driver has created the
// file, so the waits below start from zero instead of failing.
std::uintmax_t fileSize(const std::filesystem::path& file) {
    std::error_code none;
    const std::uintmax_t size = std::filesystem::file_size(file, none);
    return none ? 0 : size;
}

// Reads little-endian signed 16-bit samples, low byte first, and keeps the largest magnitude; a
// trailing odd byte is ignored and a missing file gives 0. E.g. bytes 0x00 0x80 make -32768, whose
// magnitude 32768 still fits in an int.
int loudestSample(const std::filesystem::path& raw) {
    std::ifstream in(raw, std::ios::binary);
    int loudest = 0;
    for (char bytes[2]; in.read(bytes, 2);) {
        const auto sample = static_cast<std::int16_t>(static_cast<std::uint16_t>(
            static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8));
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    }
    return loudest;
}

}  // namespace

// Prefixes the absolute path with drive Z: and turns each slash into a backslash, e.g.
// /tmp/a/audio.raw becomes Z:\tmp\a\audio.raw.
std::string winePath(const std::filesystem::path& path) {
    std::string windows = "Z:" + std::filesystem::absolute(path).string();
    std::replace(windows.begin(), windows.end(), '/', '\\');
    return windows;
}

StageOneSeen playStageOne(const StageOneRun& run, const std::string& display) {
    StageOneSeen seen;
    // The game's standard error goes here; it is read both for the failure message when no window
    // appears and for the final errors field.
    const std::filesystem::path errors = run.workDir / "stderr.txt";
    // The disk audio driver makes the game write what it plays to audioFileForTheGame, which the
    // test later reads back through audioFile.
    std::map<std::string, std::optional<std::string>> env{
        {"DISPLAY", display},
        {"SDL_VIDEODRIVER", std::nullopt},
        {"WAYLAND_DISPLAY", std::nullopt},
        {"SDL_AUDIODRIVER", "disk"},
        {"SDL_DISKAUDIOFILE", run.audioFileForTheGame},
        // No message bus for libdbus to start on our X server.
        {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (run.workDir / "no-bus").string()}};
    // Applied after the defaults, so a caller's entry replaces any of them.
    for (const auto& [name, value] : run.env)
        env[name] = value;
    // The game starts here and is waited on only at the end, after its window has been asked to
    // close.
    e2e::Process game({run.argv, env, run.workDir.string(), "", errors.string(), -1});

    // With --sync, xdotool blocks until a visible window whose name is exactly sledloop exists,
    // giving up after windowSeconds; the window id comes back on its standard output.
    const e2e::RunResult search =
        e2e::runProgram({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^sledloop$"},
                        display, std::chrono::seconds(run.windowSeconds));
    if (!ran(search)) {
        seen.failure = "no window appeared; the game said: " + e2e::readFile(errors.string());
        return seen;
    }
    // stoul reads the leading decimal id and stops at the newline, so the first window found is
    // used.
    const unsigned long window = std::stoul(search.out);
    auto x11 = e2e::X11Connection::open(display);
    if (!x11) {
        seen.failure = "cannot open the display " + display;
        return seen;
    }
    // Its first frame: the panel's green at its place.
    std::optional<e2e::Capture> shot;
    // The panel colour packed as an opaque ARGB word in the capture's layout, e.g. r 0x20, g 0x40,
    // b 0x10 gives 0xFF204010.
    const std::uint32_t panel =
        0xFF000000u | sdl::kPanelColor.r << 16 | sdl::kPanelColor.g << 8 | sdl::kPanelColor.b;
    // Captures again and again until the pixel at (100, panel top + 10) has the panel colour; the
    // size checks come first so at() stays inside the capture. The last capture stays in shot for
    // the checks that follow.
    if (!e2e::within(std::chrono::seconds(run.windowSeconds), [&] {
            shot = x11->capture(window);
            return shot && shot->width > 100 && shot->height > sdl::kPanel.y + 10 &&
                   shot->at(100, sdl::kPanel.y + 10) == panel;
        })) {
        seen.failure = "no frame drawn in the window";
        return seen;
    }
    seen.width = shot->width;
    seen.height = shot->height;
    // Without window facts motifFunctions stays empty, and closeBoxOnly then fails.
    if (const std::optional<e2e::WindowFacts> facts = x11->facts(window))
        seen.motifFunctions = facts->motifFunctions;
    const pictures::Image& wall = pictures::tile(Tile::WALL);
    // Before START the title picture covers the field, so a wall tile at (0, 96) must not yet be
    // showing.
    seen.titleAtFirst = !shows(*shot, wall, 0, 96);

    // The centre of the START button, in window coordinates.
    const int x = sdl::kCommand1.x + sdl::kCommand1.w / 2;
    const int y = sdl::kCommand1.y + sdl::kCommand1.h / 2;
    if (!ran(e2e::runProgram({"xdotool", "mousemove", "--window", std::to_string(window),
                              std::to_string(x), std::to_string(y), "click", "1"},
                             display, 10s))) {
        seen.failure = "xdotool could not click START";
        return seen;
    }
    // The border: a full wall tile at the left and 29 columns of one at the right.
    seen.bricks = e2e::within(20s, [&] {
        shot = x11->capture(window);
        // The right tile starts at 928 and spans 29 columns, ending at 957, the window width
        // expectPlayedWhole requires.
        return shot && shows(*shot, wall, 0, 96) && shows(*shot, wall, 928, 96, 29);
    });
    // START asked for its whistle before it drew the border: the second of
    // sound the disk driver writes from now holds it, when it is heard.
    const std::uintmax_t atStart = fileSize(run.audioFile);
    // The wait's result is ignored: a short file only makes the loudest-sample check fail later.
    e2e::within(20s, [&] { return fileSize(run.audioFile) >= atStart + kOneSecondOfSound; });

    // The close request goes through the window, so the game shuts down on its own and its exit
    // status and full standard error can be checked.
    if (!x11->requestClose(window)) {
        seen.failure = "cannot send the close request";
        return seen;
    }
    // status stays empty if wait gives no result within 20 seconds.
    seen.status = game.wait(20s);
    seen.errors = withoutDiskDriverNotes(e2e::readFile(errors.string()));
    seen.loudest = loudestSample(run.audioFile);
    return seen;
}

StageOneSeen playFromAnotherFolder(const std::filesystem::path& program,
                                   const std::filesystem::path& scratch) {
    // The game starts from an empty folder, so it must find its files from its own location and
    // not from the working directory.
    const std::filesystem::path elsewhere = scratch / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    std::string error;
    const auto xvfb = e2e::Xvfb::start(error);
    if (!xvfb) {
        StageOneSeen seen;
        seen.failure = "no X server: " + error;
        return seen;
    }
    // Its env() is the only extra environment the game gets, and it lives until the run returns.
    const e2e::PlayerHome home(/*helpSeen=*/true);
    const std::filesystem::path audio = scratch / "audio.raw";
    // The same path serves the game and the test, since a Linux program takes a Unix path.
    return playStageOne({{program.string()}, home.env(), elsewhere, audio.string(), audio},
                        xvfb->display());
}

}  // namespace sledloop::package
