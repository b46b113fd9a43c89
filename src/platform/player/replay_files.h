// The replays of a player's clears, in the replays folder: "stageN-DATE.txt"
// for every clear and "stageN-best.txt" for the best one, each a script that
// sledloop-replay plays back.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sledloop::player {

struct SavedReplay {
    std::optional<std::filesystem::path> file;  // this clear's replay, when written
    std::string error;                          // what could not be written, and why
};

// Saves the replay of a clear of `stage` at `clockTicks` on the clock;
// `script` is the session up to the clear. The best replay is written when
// this clear is a new best, and also whenever the best replay is missing or
// slower than this clear: a crash after progress was saved but before the
// replay costs it only until the stage is cleared as fast again. Under the
// folder's lock, so copies of the game side by side never take one name.
SavedReplay saveClearReplay(const std::filesystem::path& replays, int stage, int clockTicks,
                            std::string_view script, bool newBest);

// The best replay of `stage`, whole, or nothing when there is none that
// can be read (missing, not a file, too long for a script).
std::optional<std::string> readBestReplay(const std::filesystem::path& replays, int stage);

}  // namespace sledloop::player
