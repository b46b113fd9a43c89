// Where a player's files live: settings in the configuration folder,
// progress and replays in the data folder, each with a "sledloop" folder of
// its own. XDG's folders on Linux (and their usual defaults when unset), the
// roaming application data folder on Windows.
#pragma once

#include <filesystem>
#include <optional>

namespace sledloop::store {

struct Folders {
    std::filesystem::path config;  // settings.txt
    std::filesystem::path data;    // progress.txt, replays/
};

// Nothing when the environment names no home at all.
std::optional<Folders> playerFolders();

}  // namespace sledloop::store
