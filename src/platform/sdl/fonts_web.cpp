// The typefaces in the browser: the two font files the page's data carries,
// in the program's working folder (the data's folder), the same faces as on
// the desktop.
#include <filesystem>

#include "platform/sdl/fonts.h"

namespace sledloop::sdl {

namespace {

std::optional<FontFace> find(const char* family, const char* file, bool emboldened) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    return FontFace{family, file, 0, emboldened};
}

}  // namespace

std::optional<FontChoice> chooseFonts() {
    // IPAPGothic has no bold of its own: drawn bold, as on the desktop.
    const std::optional<FontFace> gothicBold = find("IPAPGothic", "ipagp.ttf", true);
    const std::optional<FontFace> gothic = find("IPAPGothic", "ipagp.ttf", false);
    const std::optional<FontFace> ui = find("DejaVu Sans", "DejaVuSans.ttf", false);
    if (!gothicBold || !gothic) return std::nullopt;
    return FontChoice{*gothicBold, *gothic, ui ? *ui : *gothic};
}

}  // namespace sledloop::sdl
