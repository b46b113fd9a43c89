// The title picture as the game shows it, unpacked on first use. The drawing
// is tools/picturegen's: Cairo runs when the game is built, not when it starts.
#include "pictures/pictures.h"
#include "pictures/title_packed.h"

namespace sledloop::pictures {

const Image& titlePictureShown() {
    static const Image shown = unpack(title_packed::kShown);
    return shown;
}

}  // namespace sledloop::pictures
