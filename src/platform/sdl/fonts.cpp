/*
 * Opens one TTF_Font per FontRole from the chosen faces, all or nothing: the first font that fails
 * to load fails the whole set and its message goes to `error`.
 */
#include "platform/sdl/fonts.h"

#include <array>

#include "platform/sdl/form_layout.h"

namespace sledloop::sdl {

std::optional<FontSet> FontSet::open(const std::optional<FontChoice>& choice, std::string& error) {
    if (!choice) {
        error = "no usable font (neither IPAPGothic nor DejaVu Sans is installed)";
        return std::nullopt;
    }
    struct RoleFace {
        const FontFace* face;
        int pixels;
    };
    // Entries follow FontRole's order, since get() indexes by the role's value; sizes are pixels
    // at 96 dpi, so 18 pt gives 18*96/72+0.5 = 24.5, cut to 24 pixels.
    const std::array<RoleFace, kFontRoleCount> roles{{
        {&choice->gothicBold, pointsToPixels(18)},
        {&choice->gothicBold, pointsToPixels(14.25)},
        {&choice->gothicBold, pointsToPixels(15.75)},
        {&choice->gothic, pointsToPixels(9)},
        {&choice->ui, pointsToPixels(9)},
        {&choice->gothicBold, pointsToPixels(15.75)},
        {&choice->gothic, pointsToPixels(10.5)},
        {&choice->gothicBold, pointsToPixels(10.5)},
    }};
    FontSet set;
    set.choice_ = *choice;
    for (int r = 0; r < kFontRoleCount; ++r) {
        const FontFace& face = *roles[r].face;
        // SDL_ttf measures at 72 dpi, so a size in pixels is a size in its points.
        FontPtr font{TTF_OpenFontIndex(face.file.c_str(), roles[r].pixels, face.index)};
        if (!font) {
            error = "cannot load the font " + face.file + ": " + TTF_GetError();
            return std::nullopt;
        }
        // A face without a bold of its own gets SDL_ttf's synthetic bold.
        if (face.emboldened) TTF_SetFontStyle(font.get(), TTF_STYLE_BOLD);
        set.fonts_[r] = std::move(font);
    }
    return set;
}

}  // namespace sledloop::sdl
