// Where the game looks for its wave files, in order: the working directory,
// as it always has, so that a player's own sounds there win; then beside the
// program; and, for a copy installed on Linux, the data folder of its
// installation, found from the program's own place, so that the game typed
// in any folder has its sounds.
#pragma once

#include <filesystem>
#include <vector>

namespace sledloop {

// Needs nothing of SDL started. An empty path is the working directory.
std::vector<std::filesystem::path> soundFolders();

}  // namespace sledloop
