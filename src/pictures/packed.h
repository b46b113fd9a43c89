// Opaque pictures kept in the program as packed bytes rather than drawn at
// start-up: the title picture, drawn with Cairo when the game is built.
//
// The bytes are a sequence of codes, each giving the next pixel or pixels
// from the one before (which starts as opaque black) or from a small table of
// colours seen recently; smooth shading and long runs of one colour, which are
// most of a drawn picture, take a byte or two.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "pictures/pictures.h"

namespace sledloop::pictures {

struct PackedPicture {
    int width = 0;
    int height = 0;
    std::span<const std::uint8_t> bytes;
};

// Throws std::invalid_argument for a picture with a pixel that is not opaque.
std::vector<std::uint8_t> pack(const Image& picture);
// Throws std::runtime_error when the bytes end early, run past the picture
// or are left over: packed data is built in, so that is a fault of the build.
Image unpack(const PackedPicture& packed);

}  // namespace sledloop::pictures
