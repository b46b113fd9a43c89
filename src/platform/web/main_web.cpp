// sledloop in a browser: the desktop game's window on the page's canvas,
// driven by the browser's main loop instead of a blocking one. The player's
// files live in a folder kept in the browser's IndexedDB: loaded before the
// game reads them, stored again after each file the game writes.
#include <emscripten.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "platform/player/player_game.h"
#include "platform/player/progress.h"
#include "platform/sdl/audio/mixer_sound.h"
#include "platform/sdl/audio/sound_folders.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/process.h"
#include "platform/store/folders.h"
#include "platform/store/safe_write.h"
#include "platform/store/settings.h"

namespace {

using namespace sledloop;

// Where the page's data file unpacks: the waves and the fonts.
constexpr const char* kDataFolder = "/sledloop";
// The folder kept in IndexedDB, holding the player's configuration and data folders.
constexpr const char* kKeptFolder = "/sledloop-kept";

struct Page {
    std::optional<store::Settings> settings;
    std::optional<player::Progress> progress;
    std::unique_ptr<sdl::GameWindow> window;
    std::unique_ptr<MixerSound> sound;
    std::unique_ptr<player::PlayerGame> game;
};

Page* running = nullptr;

// Every file the store writes lands by a rename; once it has, the kept
// folder goes to IndexedDB. A store that is already under way runs again
// when it ends, so the last write is never left behind.
void storeWhenWritten(store::SaveStep step, const std::filesystem::path&) {
    if (step != store::SaveStep::Replaced) return;
    emscripten_run_script("Module.sledloopStore()");
}

void frame() {
    if (!running) return;
    running->window->pump();
    if (running->window->closed()) emscripten_cancel_main_loop();
}

}  // namespace

extern "C" {

// Called once the kept folder is loaded from IndexedDB.
EMSCRIPTEN_KEEPALIVE void sledloop_start() {
    if (running) return;
    setenv("XDG_CONFIG_HOME", (std::string(kKeptFolder) + "/config").c_str(), 1);
    setenv("XDG_DATA_HOME", (std::string(kKeptFolder) + "/data").c_str(), 1);
    const std::optional<store::Folders> folders = store::playerFolders();
    using Folder = std::optional<std::filesystem::path>;
    store::setSaveStepHook(storeWhenWritten);

    auto game = std::make_unique<Page>();
    game->settings.emplace(folders ? Folder(folders->config) : std::nullopt, std::cerr);
    game->progress.emplace(folders ? Folder(folders->data) : std::nullopt, std::cerr);
    std::string error;
    game->window = sdl::GameWindow::open(error, nullptr, &*game->settings);
    if (!game->window) {
        sdl::reportStartFailure("sledloop: cannot open the window: " + error);
        return;
    }
    game->sound = MixerSound::open(std::cerr, soundFolders());
    sdl::GameWindow& window = *game->window;
    game->game = std::make_unique<player::PlayerGame>(player::PlayerGame::Parts{
        .screen = window.ops(),
        .sound = *game->sound,
        .speakers = game->sound.get(),
        .settings = &*game->settings,
        .progress = &*game->progress,
        .replays = folders ? Folder(folders->data / "replays") : std::nullopt,
        .log = &std::cerr,
        .reopenScreen = [&window] { window.reopen(); }});
    window.connect(*game->game);
    window.load();
    running = game.release();
    // Each of the browser's frames delivers what came and what fell due.
    emscripten_set_main_loop(frame, 0, 0);
}

// What the page and its tests read of the running game.
EMSCRIPTEN_KEEPALIVE int sledloop_started() {
    return running ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int sledloop_stage() {
    return running ? running->game->state().StageNumber : 0;
}
EMSCRIPTEN_KEEPALIVE int sledloop_outcome() {
    return running ? static_cast<int>(running->game->state().outcome) : -1;
}
EMSCRIPTEN_KEEPALIVE double sledloop_game_time() {
    return running ? static_cast<double>(running->game->timers().now()) : -1;
}
EMSCRIPTEN_KEEPALIVE int sledloop_paused() {
    return running && running->game->paused() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int sledloop_muted() {
    return running && running->game->muted() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int sledloop_help_shown() {
    return running && running->game->helpShown() ? 1 : 0;
}

}  // extern "C"

int main() {
    // The waves and the fonts are looked up in the working folder.
    if (chdir(kDataFolder) != 0) std::cerr << "sledloop: no data folder " << kDataFolder << "\n";
    // The game starts once the player's files are loaded (page_support.js).
    const std::string keep = "Module.sledloopKeep('" + std::string(kKeptFolder) +
                             "', function() { Module._sledloop_start(); })";
    emscripten_run_script(keep.c_str());
    return 0;
}
