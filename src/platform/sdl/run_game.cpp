#include "platform/sdl/run_game.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "game/session.h"
#include "platform/player/player_layer.h"
#include "platform/player/progress.h"
#include "platform/sdl/audio/mixer_sound.h"
#include "platform/sdl/game_window.h"
#include "platform/store/folders.h"
#include "platform/store/settings.h"

namespace sledloop::sdl {

namespace {

// SDL leaves libdbus's global state to the program, since a library cannot
// know whether it is the last user in the process. The game is the program
// and, once SDL has quit, the last user.
void releaseDbus() {
    void* dbus = dlopen("libdbus-1.so.3", RTLD_LAZY | RTLD_NOLOAD);
    if (!dbus) return;
    if (auto shutdown = reinterpret_cast<void (*)()>(dlsym(dbus, "dbus_shutdown"))) shutdown();
    dlclose(dbus);
}

int play() {
    // The player's files; without a home folder nothing is kept.
    const std::optional<store::Folders> folders = store::playerFolders();
    using Folder = std::optional<std::filesystem::path>;
    store::Settings settings(folders ? Folder(folders->config) : std::nullopt, std::cerr);
    player::Progress progress(folders ? Folder(folders->data) : std::nullopt, std::cerr);

    std::string error;
    std::unique_ptr<GameWindow> window = GameWindow::open(error, nullptr, &settings);
    if (!window) {
        std::fprintf(stderr, "sledloop: cannot open the window: %s\n", error.c_str());
        return 1;
    }
    // Silent, with one line on standard error, where there is no audio device;
    // let go before the window ends SDL.
    std::unique_ptr<MixerSound> sound = MixerSound::open();
    GameSession game(window->ops(), *sound);
    player::PlayerLayer player(game, game.state(), window->timers(), progress,
                               folders ? Folder(folders->data / "replays") : std::nullopt,
                               std::cerr);
    window->connect(player, &player);
    window->connectSound(*sound);
    return window->run();
}

}  // namespace

int runGame() {
    const int status = play();
    releaseDbus();
    return status;
}

}  // namespace sledloop::sdl
