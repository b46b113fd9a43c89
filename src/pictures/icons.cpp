// The window icon and the reticle pointer.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <stdexcept>
#include <string>

#include "pictures/pictures.h"
#include "pictures/pixel_art.h"

namespace sledloop::pictures {
namespace {

// The santa's face of the icon, one drawing per size; '_' lets the glowing
// ring (or the black inside it) show.
constexpr Ink kFaceInks[] = {
    {'_', kTransparent},     {'.', kBlack},           {'R', opaque(0xE02830)},
    {'r', opaque(0xA01820)}, {'W', opaque(0xF8F8F8)}, {'w', opaque(0xC0C4D0)},
    {'S', opaque(0xFFCCA8)}, {'p', opaque(0xF08878)}, {'K', opaque(0x201010)},
};

// clang-format off
constexpr std::string_view kFace48[] = {
    "________________________________________________",
    "________________________________________________",
    "________________________________________________",
    "________________________________________________",
    "________________________________________________",
    "________________________________________________",
    "________________________________________________",
    "____________________RRRRRRRR____________________",
    "__________________RRRRRRRRRRRR__________________",
    "_________________RRRRRRRRRRRRRR_________________",
    "_______________rrRRRRRRRRRRRRRRRR______WWw______",
    "_______________rRRRRRRRRRRRRRRRRRRRRR_WWWWw_____",
    "______________rRRRRRRRRRRRRRRRRRRRRRRWWWWWWw____",
    "_____________rrRRRRRRRRRRRRRRRRRRRRRRWWWWWWw____",
    "_____________rRRRRRRRRRRRRRRRRRRRRRrrwWWWWww____",
    "____________WWWWWWWWWWWWWWWWWWWWWWWWrrwWWww_____",
    "___________WWWWWWWWWWWWWWWWWWWWWWWWWW__www______",
    "___________WWWWWWWWWWWWWWWWWWWWWWWWWW___________",
    "____________wwwwwwwwwwwwwwwwwwwwwwww____________",
    "______________SSSSSSSSSSSSSSSSSSSS______________",
    "______________SSSSKKSSSSSSSSSKKSSS______________",
    "______________SSSSKKSSSSSSSSSKKSSS______________",
    "______________SSSSSSSSSpppSSSSSSSS______________",
    "____________WWSppSSSSSpppppSSSSSppWw____________",
    "____________WWSppSWWWSpppppSWWWSppWw____________",
    "____________WWWWWWWWWWWWWWWWWWWWWWWw____________",
    "____________WWWWWWWWWWWWWWWWWWWWWWWW____________",
    "___________WWWWWWWWWWWWWWWWWWWWWWWWWw___________",
    "____________WwWWWWWWWWWWWWWWWWWWWWWw____________",
    "____________WWwwwwWWWwwwwwwwWWWwwwww____________",
    "____________WWWWWWWWWWWWWWWWWWWWWWWw____________",
    "____________WWWWWWWWWWWWWWWWWWWWWWww____________",
    "_____________WWWWWWWWWWWWWWWWWWWWWw_____________",
    "_____________wWWWWWWWWWWWWWWWWWWWww_____________",
    "______________wWWWWWWWWWWWWWWWWWww______________",
    "_______________wWWWWWWWWWWWWWWWww_______________",
    "________________wwWWWWWWWWWWWwww________________",
    "__________________wwWWWWWWwwww__________________",
    "____________________wwwwwwww____________________",
    "________________________________________________",
    "________________________________________________",
    "________________________________________________",
    "________________________________________________",
    "________________________________________________",
    "________________________________________________",
    "________________________________________________",
    "________________________________________________",
    "________________________________________________",
};
// clang-format on

// clang-format off
constexpr std::string_view kFace32[] = {
    "________________________________",
    "________________________________",
    "________________________________",
    "________________________________",
    "________________________________",
    "________________________________",
    "_____________RRRRR______________",
    "___________RRRRRRRRR____________",
    "__________RRRRRRRRRRRR__________",
    "_________RRRRRRRRRRRRRRR__WW____",
    "_________RRRRRRRRRRRRRRRRRWWW___",
    "________WWWWWWWWWWWWWWWW__WW____",
    "________WWWWWWWWWWWWWWWW________",
    "________WSSSSSSSSSSSSSSW________",
    "________SSSKKSSSSSSKKSSS________",
    "________SSSSSSSSSSSSSSSS________",
    "_______WSppSSSSppSSSSppSW_______",
    "_______WWWWWWWSSSSWWWWWWW_______",
    "_______WWWWWWWWWWWWWWWWWW_______",
    "________WWWWWWWwwWWWWWWW________",
    "________WWWWWWWWWWWWWWWW________",
    "_________WWWWWWWWWWWWWW_________",
    "__________WWWWWWWWWWWW__________",
    "___________WWWWWWWWWW___________",
    "_____________WWWWWW_____________",
    "________________________________",
    "________________________________",
    "________________________________",
    "________________________________",
    "________________________________",
    "________________________________",
    "________________________________",
};
// clang-format on

// clang-format off
constexpr std::string_view kFace16[] = {
    "________________",
    "________________",
    "________________",
    "______RRRR______",
    "_____RRRRRRWW___",
    "____WWWWWWWW____",
    "____SKSSSSKS____",
    "____pSSppSSp____",
    "____WWWSSWWW____",
    "____WWWWWWWW____",
    "_____WWWWWW_____",
    "______WWWW______",
    "________________",
    "________________",
    "________________",
    "________________",
};
// clang-format on

// A bright green ring that glows into the black around it.
Image glowingRing(int size) {
    // Starts all black, so a pixel the glow barely reaches stays close to black.
    Image ring(size, size, kBlack);
    // For size 48, the ring's centre line lies 20.64 pixels from the middle, the solid core's
    // half-width is 0.96 and the glow scale is 2.4.
    const double centre = size / 2.0;
    const double radius = size * 0.43;
    const double core = size * 0.02;  // half the width of the solid core
    const double glow = size * 0.05;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Measures from the pixel's centre, hence the 0.5, to the image's centre.
            const double d = std::hypot(x + 0.5 - centre, y + 0.5 - centre);
            // Gives the distance outside the solid core, on either side of the ring. Anywhere
            // within the core it is 0.
            const double off = std::max(0.0, std::abs(d - radius) - core);
            // Gaussian falloff: 1 on the core, and e^-1 (about 0.37) one glow width beyond it. For
            // size 48 that is 2.4 pixels off the core.
            const double light = std::exp(-(off * off) / (glow * glow));
            // The core is nearly white-green; the glow fades through green to black.
            const double hot = std::clamp(1.0 - off / (core + 0.5), 0.0, 1.0);
            // Rounds each channel and clamps it into 0..255 before narrowing to a byte.
            auto byte = [](double v) {
                return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
            };
            // On the core (light 1, hot 1) the channels passed are 200, 255 and 160. Once hot
            // reaches 0 they are 60, 255 and 40, all scaled by light, so the colour stays green
            // while fading to black.
            ring.at(x, y) = argb(byte(light * (60 + 140 * hot)), byte(light * 255),
                                 byte(light * (40 + 120 * hot)));
        }
    }
    return ring;
}

// Draws the ring first and the face second, so the face's '_' cells, decoded as transparent, let
// the ring and the black inside it show.
Image makeIcon(int size, std::span<const std::string_view> face) {
    Image icon = glowingRing(size);
    // Laid at (0, 0), so the face art covers the ring from its top-left corner.
    paintOver(icon, decodeArt(kFaceInks, face), 0, 0);
    return icon;
}

// Has only two inks: '_' is transparent, so whatever lies under the pointer shows, and 'Y' is the
// yellow of the corner marks and the cross.
constexpr Ink kReticleInks[] = {{'_', kTransparent}, {'Y', opaque(0xFFF200)}};

// clang-format off
constexpr std::string_view kReticleArt[] = {
    "________________________________",
    "_YYYYYYY_________________YYYYYYY",
    "_Y_____________________________Y",
    "_Y_____________________________Y",
    "_Y_____________________________Y",
    "_Y_____________________________Y",
    "_Y_____________________________Y",
    "_Y_____________________________Y",
    "________________________________",
    "________________________________",
    "________________________________",
    "________________________________",
    "________________________________",
    "________________________________",
    "________________Y_______________",
    "________________Y_______________",
    "_____________YYYYYYY____________",
    "________________Y_______________",
    "________________Y_______________",
    "________________________________",
    "________________________________",
    "________________________________",
    "________________________________",
    "________________________________",
    "________________________________",
    "_Y_____________________________Y",
    "_Y_____________________________Y",
    "_Y_____________________________Y",
    "_Y_____________________________Y",
    "_Y_____________________________Y",
    "_Y_____________________________Y",
    "_YYYYYYY_________________YYYYYYY",
};
// clang-format on

}  // namespace

// Builds all three icons once, on the first call. The function returns references into that static
// array, so they stay valid for the rest of the program.
const Image& windowIcon(int size) {
    static const std::array<Image, 3> icons = {makeIcon(48, kFace48), makeIcon(32, kFace32),
                                               makeIcon(16, kFace16)};
    // Matches on width alone, since each icon is square.
    for (const Image& icon : icons) {
        if (icon.width == size) return icon;
    }
    // Any size other than the three built, such as 24, throws std::invalid_argument instead of
    // returning an icon.
    throw std::invalid_argument("the window icon comes in 48, 32 and 16 pixels, not " +
                                std::to_string(size));
}

// Decodes the art once, on the first call, and returns the same object on every call after that.
const Pointer& reticle() {
    // The two 16s point at the centre of the small cross, column 16 of row 16 in the 32 x 32 art.
    static const Pointer pointer{decodeArt(kReticleInks, kReticleArt), 16, 16};
    return pointer;
}

}  // namespace sledloop::pictures
