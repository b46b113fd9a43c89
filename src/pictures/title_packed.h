// The title picture, drawn with Cairo when the game is built and packed
// (pictures/packed.h) into two sources of the build tree, one a size: the
// game links only the one it shows.
#pragma once

#include "pictures/packed.h"

namespace sledloop::pictures::title_packed {

extern const PackedPicture kShown;  // 959 x 478
extern const PackedPicture kLarge;  // 1280 x 960, for the tools and the tests

}  // namespace sledloop::pictures::title_packed
