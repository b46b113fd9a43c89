// Pictures looked for in a window's pixels, read back from the window or
// captured from the X server: the one comparison every pixel test makes.
#pragma once

#include <cstdint>
#include <span>

#include "pictures/pictures.h"

namespace sledloop::testing {

// ARGB pixels, row by row.
struct PixelGrid {
    int width = 0;
    int height = 0;
    std::span<const std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The pixels of the width x height block at (left, top) that differ from
// expect(x, y), colour only; a block that sticks out of the grid counts
// every pixel as different.
template <typename Expect>
int mismatches(const PixelGrid& grid, int left, int top, int width, int height, Expect expect) {
    if (left < 0 || top < 0 || left + width > grid.width || top + height > grid.height)
        return width * height;
    int bad = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            bad += ((grid.at(left + x, top + y) ^ expect(x, y)) & 0x00FFFFFFu) != 0;
    }
    return bad;
}

// Whether the picture's first `width` columns lie unscaled at (left, top).
inline bool shows(const PixelGrid& grid, const pictures::Image& picture, int left, int top,
                  int width) {
    return mismatches(grid, left, top, width, picture.height,
                      [&](int x, int y) { return picture.at(x, y); }) == 0;
}
inline bool shows(const PixelGrid& grid, const pictures::Image& picture, int left, int top) {
    return shows(grid, picture, left, top, picture.width);
}

}  // namespace sledloop::testing
