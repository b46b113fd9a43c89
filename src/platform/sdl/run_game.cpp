/*
 * Runs the game from start to end: it finds the player's folders, opens the settings and progress
 * stores on them, opens the window, then the sound, builds the PlayerGame over all of these, and
 * runs the window's loop. Locals are destroyed in reverse order, so the sound goes before the
 * window, and the window before the settings and progress it was given.
 */
#include "platform/sdl/run_game.h"

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "platform/player/player_game.h"
#include "platform/player/progress.h"
#include "platform/sdl/audio/mixer_sound.h"
#include "platform/sdl/audio/sound_folders.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/process.h"
#include "platform/store/folders.h"
#include "platform/store/settings.h"

namespace sledloop::sdl {

namespace {

int play() {
    // The player's files; without a home folder nothing is kept.
    const std::optional<store::Folders> folders = store::playerFolders();
    using Folder = std::optional<std::filesystem::path>;
    // A missing folder gives a store that keeps nothing; both stores report their problems on
    // standard error.
    store::Settings settings(folders ? Folder(folders->config) : std::nullopt, std::cerr);
    player::Progress progress(folders ? Folder(folders->data) : std::nullopt, std::cerr);

    std::string error;
    // The window keeps a pointer to `settings`, which is declared first and so outlives it.
    std::unique_ptr<GameWindow> window = GameWindow::open(error, nullptr, &settings);
    if (!window) {
        reportStartFailure("sledloop: cannot open the window: " + error);
        return 1;
    }
    // Silent, with one line on standard error, where there is no audio device;
    // let go before the window ends SDL.
    std::unique_ptr<MixerSound> sound = MixerSound::open(std::cerr, soundFolders());
    // The two lambdas hold `window` by reference, which stays valid for as long as `play` runs.
    player::PlayerGame game({.screen = window->ops(),
                             .sound = *sound,
                             .speakers = sound.get(),
                             .settings = &settings,
                             .progress = &progress,
                             .replays = folders ? Folder(folders->data / "replays") : std::nullopt,
                             .log = &std::cerr,
                             .reopenScreen = [&window] { window->reopen(); },
                             .keepScreen = [&window] { return window->keep(); }});
    // Connects the game before the loop starts, so that the first events already reach it.
    window->connect(game);
    return window->run();
}

}  // namespace

int runGame() {
    const int status = play();
    // Runs only after `play` has returned, when the window has ended SDL.
    releaseSystemLibraries();
    return status;
}

}  // namespace sledloop::sdl
