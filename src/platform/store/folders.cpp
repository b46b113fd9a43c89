/*
 * Finds the player's configuration and data folders from the environment, each ending in
 * "sledloop".
 */
#include "platform/store/folders.h"

#include <cstdlib>
#include <string>

namespace sledloop::store {

namespace fs = std::filesystem;

namespace {

// An absolute path from the environment; XDG's rule: a relative one is ignored.
std::optional<fs::path> absoluteFrom(const char* name) {
    const char* value = std::getenv(name);
    // Unset and empty count alike.
    if (!value || !*value) return std::nullopt;
    fs::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

}  // namespace

std::optional<Folders> playerFolders() {
#if defined(_WIN32)
    const std::optional<fs::path> appData = absoluteFrom("APPDATA");
    if (!appData) return std::nullopt;
    // On Windows both folders are the same one.
    return Folders{*appData / "sledloop", *appData / "sledloop"};
#else
    const std::optional<fs::path> home = absoluteFrom("HOME");
    std::optional<fs::path> config = absoluteFrom("XDG_CONFIG_HOME");
    std::optional<fs::path> data = absoluteFrom("XDG_DATA_HOME");
    // Unset XDG folders fall back to HOME's .config and .local/share; with neither, for example no
    // HOME and no XDG_DATA_HOME, there is nothing.
    if (!config && home) config = *home / ".config";
    if (!data && home) data = *home / ".local" / "share";
    if (!config || !data) return std::nullopt;
    return Folders{*config / "sledloop", *data / "sledloop"};
#endif
}

}  // namespace sledloop::store
