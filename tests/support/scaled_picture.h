// What a window of another size should show of the game's 957 x 651
// picture, worked out plainly, pixel by pixel and in floating point, for the
// tests to hold the window to: the picture in its box, enlarged by a whole
// zoom or shrunk by averaging the pixels each window pixel covers, and black
// all around.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/pixels.h"

namespace sledloop::testing {

struct PictureBox {
    int x, y, w, h;
};

inline std::vector<std::uint32_t> expectedWindow(const PixelGrid& game, int width, int height,
                                                 PictureBox box) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * height, 0xFF000000u);
    const double sx = static_cast<double>(game.width) / box.w;
    const double sy = static_cast<double>(game.height) / box.h;
    for (int y = 0; y < box.h; ++y) {
        for (int x = 0; x < box.w; ++x) {
            // The game's area under this window pixel.
            const double x0 = x * sx, x1 = (x + 1) * sx, y0 = y * sy, y1 = (y + 1) * sy;
            double sum[3] = {0, 0, 0}, area = 0;
            for (int gy = static_cast<int>(y0); gy < y1 && gy < game.height; ++gy) {
                const double hy = std::min<double>(gy + 1, y1) - std::max<double>(gy, y0);
                for (int gx = static_cast<int>(x0); gx < x1 && gx < game.width; ++gx) {
                    const double a = hy * (std::min<double>(gx + 1, x1) - std::max<double>(gx, x0));
                    if (a <= 0) continue;
                    const std::uint32_t p = game.at(gx, gy);
                    for (int c = 0; c < 3; ++c)
                        sum[c] += a * ((p >> (16 - 8 * c)) & 0xFF);
                    area += a;
                }
            }
            std::uint32_t p = 0xFF000000u;
            for (int c = 0; c < 3; ++c)
                p |= static_cast<std::uint32_t>(std::lround(sum[c] / area)) << (16 - 8 * c);
            const int wx = box.x + x, wy = box.y + y;
            if (wx >= 0 && wy >= 0 && wx < width && wy < height)
                out[static_cast<std::size_t>(wy) * width + wx] = p;
        }
    }
    return out;
}

// The largest difference in any colour channel between two pictures of the
// same size, and where it is ("x,y"); -1 when the sizes differ.
struct Difference {
    int worst = 0;
    std::string where;
};
inline Difference difference(const PixelGrid& a, const std::vector<std::uint32_t>& b) {
    if (a.pixels.size() != b.size()) return {-1, "sizes differ"};
    Difference d;
    for (std::size_t i = 0; i < b.size(); ++i) {
        for (int shift : {16, 8, 0}) {
            const int delta = std::abs(static_cast<int>((a.pixels[i] >> shift) & 0xFF) -
                                       static_cast<int>((b[i] >> shift) & 0xFF));
            if (delta > d.worst) {
                d.worst = delta;
                d.where = std::to_string(i % a.width) + "," + std::to_string(i / a.width);
            }
        }
    }
    return d;
}

}  // namespace sledloop::testing
