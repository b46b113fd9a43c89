// The title picture as Cairo draws it: what the build packs into the game.
#pragma once

#include "pictures/pictures.h"

namespace sledloop::pictures {

// 1280 x 960. Throws std::runtime_error when Cairo fails.
Image drawTitle();
// Squeezed to Image1's 959 x 478 box, the only size the game shows.
Image drawTitleShown();

}  // namespace sledloop::pictures
