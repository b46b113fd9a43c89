// The typefaces on Windows: the font files that come with the game, beside
// the program, or the same files installed in the system's or the player's
// fonts folder. The same faces as on Linux, so the window looks the same.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/sdl/fonts.h"

namespace sledloop::sdl {

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> fontFolders() {
    std::vector<fs::path> folders;
    if (char* base = SDL_GetBasePath()) {
        // SDL answers in UTF-8.
        const std::string_view utf8(base);
        folders.emplace_back(std::u8string(utf8.begin(), utf8.end()));
        SDL_free(base);
    }
    if (const wchar_t* windows = _wgetenv(L"WINDIR"); windows && *windows)
        folders.push_back(fs::path(windows) / "Fonts");
    if (const wchar_t* local = _wgetenv(L"LOCALAPPDATA"); local && *local)
        folders.push_back(fs::path(local) / "Microsoft" / "Windows" / "Fonts");
    return folders;
}

std::optional<FontFace> find(const std::vector<fs::path>& folders, const char* family,
                             const char* file, bool emboldened) {
    for (const fs::path& folder : folders) {
        std::error_code error;
        const fs::path path = folder / file;
        if (!fs::is_regular_file(path, error)) continue;
        // SDL_ttf opens files by their UTF-8 names.
        const std::u8string utf8 = path.u8string();
        return FontFace{family, std::string(utf8.begin(), utf8.end()), 0, emboldened};
    }
    return std::nullopt;
}

}  // namespace

std::optional<FontChoice> chooseFonts() {
    const std::vector<fs::path> folders = fontFolders();
    // IPAPGothic has no bold of its own: drawn bold, as fontconfig has it.
    std::optional<FontFace> gothicBold = find(folders, "IPAPGothic", "ipagp.ttf", true);
    std::optional<FontFace> gothic = find(folders, "IPAPGothic", "ipagp.ttf", false);
    if (!gothicBold || !gothic) {
        gothicBold = find(folders, "DejaVu Sans", "DejaVuSans-Bold.ttf", false);
        if (!gothicBold) gothicBold = find(folders, "DejaVu Sans", "DejaVuSans.ttf", true);
        gothic = find(folders, "DejaVu Sans", "DejaVuSans.ttf", false);
    }
    // Where Linux's "sans-serif" lands.
    const std::optional<FontFace> ui = find(folders, "DejaVu Sans", "DejaVuSans.ttf", false);
    if (!gothicBold || !gothic) return std::nullopt;
    return FontChoice{*gothicBold, *gothic, ui ? *ui : *gothic};
}

}  // namespace sledloop::sdl
