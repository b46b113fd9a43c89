/*
 * Builds the ordered list of wave-file folders: the working directory (an empty path) first, then
 * the program's own folder from SDL, then optionally a data folder relative to it.
 */
#include "platform/sdl/audio/sound_folders.h"

#include <SDL.h>

#include <string_view>

namespace sledloop {

std::vector<std::filesystem::path> soundFolders() {
    namespace fs = std::filesystem;
    std::vector<fs::path> folders{fs::path()};
    char* base = SDL_GetBasePath();
    // Without SDL's answer only the working directory is searched.
    if (base == nullptr) return folders;
    // SDL answers in UTF-8 on every system.
    const std::string_view utf8(base);
    const fs::path program(std::u8string(utf8.begin(), utf8.end()));
    SDL_free(base);
    folders.push_back(program);
#if defined(SLEDLOOP_DATA_FROM_BIN)
    folders.push_back((program / SLEDLOOP_DATA_FROM_BIN).lexically_normal());
#endif
    return folders;
}

}  // namespace sledloop
