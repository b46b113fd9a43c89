// The title picture at its full size, in a file of its own so that the game,
// which never asks for it, does not carry it.
#include "pictures/pictures.h"
#include "pictures/title_packed.h"

namespace sledloop::pictures {

const Image& titlePicture() {
    static const Image picture = unpack(title_packed::kLarge);
    return picture;
}

}  // namespace sledloop::pictures
