/*
 * Builds and transforms plain row-major ARGB pictures: sizing with a fill colour, decoding pixel
 * art from a character palette, compositing one picture onto another with clipping, left-right
 * mirroring, whole-number enlargement and box-filter shrinking. paintOver and paintCopy share one
 * clipping loop, paintWith, and differ only in the function that merges a source pixel into the
 * pixel under it. squeeze first builds a weight list for each axis with boxTaps, then works in two
 * passes per target row: the source rows it covers are summed into a premultiplied float row, and
 * that row is then narrowed to the target width. Every pixel is reached through Image::at, so each
 * coordinate handed to it must lie inside the picture.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "pictures/pictures.h"
#include "pictures/pixel_art.h"

namespace sledloop::pictures {

// Every one of the w * h pixels starts as fill, which defaults to kTransparent.
Image::Image(int w, int h, Argb fill)
    : width(w), height(h), pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {
    if (w < 0 || h < 0) throw std::invalid_argument("negative picture size");
}

// Width comes from the first row and height from the row count, so no rows gives the default 0 x 0
// image. An empty first row gives width 0, and every other row must then be empty too.
Image decodeArt(std::span<const Ink> palette, std::span<const std::string_view> rows) {
    if (rows.empty()) return {};
    Image image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < image.height; ++y) {
        const std::string_view row = rows[static_cast<std::size_t>(y)];
        if (static_cast<int>(row.size()) != image.width) {
            throw std::invalid_argument("pixel art row " + std::to_string(y) + " has " +
                                        std::to_string(row.size()) + " pixels, not " +
                                        std::to_string(image.width));
        }
        for (int x = 0; x < image.width; ++x) {
            const char key = row[static_cast<std::size_t>(x)];
            // Linear search, and find_if stops at the first match, so when a palette lists a key
            // twice the earlier ink wins.
            const auto ink = std::find_if(palette.begin(), palette.end(),
                                          [key](const Ink& i) { return i.key == key; });
            if (ink == palette.end()) {
                throw std::invalid_argument(std::string("pixel art uses '") + key +
                                            "', which its palette lacks");
            }
            image.at(x, y) = ink->color;
        }
    }
    return image;
}

namespace {

// Straight-alpha "over".
Argb over(Argb src, Argb dst) {
    // Example: opaque-red with alpha 128 over opaque black gives outA255 = 128*255 + 255*127 =
    // 65025, so alpha (65025+127)/255 = 255 and red (255*128*255 + 32512)/65025 = 128.
    const unsigned sa = alphaOf(src);
    // An opaque source replaces the pixel and a fully transparent one leaves it untouched, colour
    // bits included, which skips the division in both common cases.
    if (sa == 0xFF) return src;
    if (sa == 0) return dst;
    const unsigned da = alphaOf(dst);
    const unsigned outA255 = sa * 255 + da * (255 - sa);  // alpha scaled by 255
    if (outA255 == 0) return kTransparent;
    auto channel = [&](unsigned s, unsigned d) {
        // Each channel is the alpha-weighted mean of source and destination, divided by the scaled
        // output alpha; adding outA255 / 2 first rounds to nearest instead of down.
        const unsigned v = (s * sa * 255 + d * da * (255 - sa) + outA255 / 2) / outA255;
        return static_cast<std::uint8_t>(std::min(v, 255u));
    };
    return argb(channel(redOf(src), redOf(dst)), channel(greenOf(src), greenOf(dst)),
                channel(blueOf(src), blueOf(dst)),
                static_cast<std::uint8_t>((outA255 + 127) / 255));
}

// Clips the picture's rectangle to the surface. Example: a 32-wide picture at x = -10 on a
// 100-wide surface gives x0 = 0 and x1 = 22, so surface columns 0 to 21 read picture columns 10 to
// 31. A picture wholly off the surface leaves x1 <= x0, and nothing is touched.
template <typename Combine>
void paintWith(Image& surface, const Image& picture, int x, int y, Combine combine) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(surface.width, x + picture.width);
    const int y1 = std::min(surface.height, y + picture.height);
    for (int sy = y0; sy < y1; ++sy) {
        for (int sx = x0; sx < x1; ++sx) {
            Argb& dst = surface.at(sx, sy);
            // combine always receives the picture's pixel first and the surface's second, and its
            // result replaces the surface pixel.
            dst = combine(picture.at(sx - x, sy - y), dst);
        }
    }
}

}  // namespace

void paintOver(Image& surface, const Image& picture, int x, int y) {
    paintWith(surface, picture, x, y, over);
}

void paintCopy(Image& surface, const Image& picture, int x, int y) {
    // The surface pixel is ignored, so transparent picture pixels overwrite what was there.
    paintWith(surface, picture, x, y, [](Argb src, Argb) { return src; });
}

Image mirrored(const Image& picture) {
    Image out(picture.width, picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Column x lands at width - 1 - x, so every output pixel is written exactly once.
            out.at(picture.width - 1 - x, y) = picture.at(x, y);
        }
    }
    return out;
}

// Integer division maps each output pixel back to its source, so each source pixel becomes a
// factor x factor block. With factor 3, output columns 0 to 2 all read source column 0.
Image enlarged(const Image& picture, int factor) {
    if (factor < 1) throw std::invalid_argument("enlargement factor below 1");
    Image out(picture.width * factor, picture.height * factor);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x)
            out.at(x, y) = picture.at(x / factor, y / factor);
    }
    return out;
}

namespace {

// For each target index, the source indices it covers and their weights
// (fractions of the footprint, summing to 1).
struct Tap {
    // Index along the source axis, in 0 to from - 1.
    int source;
    // Share of the target pixel's footprint that this source pixel covers. The weights of one
    // target sum to 1 up to rounding.
    float weight;
};

// Target t covers the source span [t*scale, (t+1)*scale). Each source pixel that span touches is
// weighted by its overlap divided by scale. Example, 1280 to 959: scale is about 1.3347, and
// target 0 takes source 0 at about 0.749 and source 1 at about 0.251.
std::vector<std::vector<Tap>> boxTaps(int from, int to) {
    std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(to));
    const double scale = static_cast<double>(from) / to;
    for (int t = 0; t < to; ++t) {
        const double lo = t * scale, hi = (t + 1) * scale;
        // s < from keeps a hi that floating-point rounding pushes just past the last source pixel
        // from indexing beyond it.
        for (int s = static_cast<int>(std::floor(lo)); s < hi && s < from; ++s) {
            const double cover = std::min<double>(hi, s + 1) - std::max<double>(lo, s);
            // Drops slivers of overlap that exist only through rounding, so they add no taps.
            if (cover > 1e-9) {
                taps[static_cast<std::size_t>(t)].push_back({s, static_cast<float>(cover / scale)});
            }
        }
    }
    return taps;
}

}  // namespace

Image squeeze(const Image& picture, int w, int h) {
    if (w <= 0 || h <= 0 || picture.width <= 0 || picture.height <= 0) {
        throw std::invalid_argument("squeeze needs positive sizes");
    }
    const auto xTaps = boxTaps(picture.width, w);
    const auto yTaps = boxTaps(picture.height, h);

    // One target row at a time: the source rows it covers are summed into a
    // premultiplied row, which is then narrowed. Four floats per pixel: a, r, g, b.
    const std::size_t srcW = static_cast<std::size_t>(picture.width);
    // One accumulated row, four floats per source pixel: alpha, then red, green and blue already
    // multiplied by alpha.
    std::vector<float> column(srcW * 4);
    Image out(w, h);
    // Rounds to nearest by adding 0.5 and clamps to 0 to 255 before truncating.
    auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
    };
    for (int y = 0; y < h; ++y) {
        std::fill(column.begin(), column.end(), 0.0f);
        // Colours are weighted by their alpha as they are summed, so transparent pixels add
        // nothing, whatever colour bits they hold.
        for (const Tap& tap : yTaps[static_cast<std::size_t>(y)]) {
            const Argb* src = &picture.pixels[static_cast<std::size_t>(tap.source) * srcW];
            float* acc = column.data();
            for (std::size_t x = 0; x < srcW; ++x, acc += 4) {
                const Argb c = src[x];
                const float a = alphaOf(c) * tap.weight;
                acc[0] += a;
                acc[1] += redOf(c) * a;
                acc[2] += greenOf(c) * a;
                acc[3] += blueOf(c) * a;
            }
        }
        for (int x = 0; x < w; ++x) {
            float a = 0, r = 0, g = 0, b = 0;
            for (const Tap& tap : xTaps[static_cast<std::size_t>(x)]) {
                const float* p = &column[static_cast<std::size_t>(tap.source) * 4];
                a += p[0] * tap.weight;
                r += p[1] * tap.weight;
                g += p[2] * tap.weight;
                b += p[3] * tap.weight;
            }
            // A zero alpha means every covered pixel was transparent. The pixel keeps the
            // kTransparent the constructor gave it, and the division below is avoided.
            if (a <= 0.0f) continue;  // stays transparent
            // Dividing by a undoes the premultiplication. a is already on the 0 to 255 scale
            // because each axis's weights sum to 1. Example: opaque red and a transparent pixel at
            // 0.5 each give a = 127.5 and r / a = 255, so the result is full red at alpha 128, not
            // a darkened red.
            out.at(x, y) = argb(byte(r / a), byte(g / a), byte(b / a), byte(a));
        }
    }
    return out;
}

}  // namespace sledloop::pictures
