/*
 * Builds an ICO file in memory from the window icon drawn at four sizes. Each image is encoded as
 * a bitmap: a 40-byte header, a 16-entry palette for 4-bit images, colour rows bottom first and an
 * all-zero mask. windowIconFile then writes the 6-byte file header and one 16-byte entry per
 * image, pointing at the images that follow. Every number is little-endian through put16 and
 * put32. For 4-bit images, sixteenColours merges the picture's colours into a palette and nearest
 * maps each pixel onto it.
 */
#include "picturegen/ico_file.h"

#include <cstddef>
#include <limits>
#include <map>

#include "pictures/pictures.h"

namespace sledloop::pictures {
namespace {

// Writes v low byte first; only its low 16 bits are kept.
void put16(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

struct Rgb {
    int r, g, b;
};

Rgb rgbOf(Argb c) {
    return {redOf(c), greenOf(c), blueOf(c)};
}
int distance(Rgb a, Rgb b) {
    return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
}

// The picture's colours merged, two nearest at a time (nearness weighted by
// how many pixels each holds), until 16 are left.
std::vector<Rgb> sixteenColours(const Image& picture) {
    struct Cluster {
        double r, g, b, n;
    };
    std::map<Argb, double> counts;
    // Alpha is masked off, so colours that differ only in transparency count as one.
    for (const Argb c : picture.pixels)
        counts[c & 0xFFFFFF] += 1;
    // Each cluster holds channel sums and a pixel count, so its mean is sum / n and a merge only
    // adds.
    std::vector<Cluster> clusters;
    for (const auto& [c, n] : counts)
        clusters.push_back({redOf(c) * n, greenOf(c) * n, blueOf(c) * n, n});
    while (clusters.size() > 16) {
        std::size_t bestI = 0, bestJ = 1;
        double best = std::numeric_limits<double>::max();
        for (std::size_t i = 0; i < clusters.size(); ++i) {
            for (std::size_t j = i + 1; j < clusters.size(); ++j) {
                const Cluster& a = clusters[i];
                const Cluster& b = clusters[j];
                const double dr = a.r / a.n - b.r / b.n, dg = a.g / a.n - b.g / b.n,
                             db = a.b / a.n - b.b / b.n;
                // The squared distance between the means, weighted by n_a * n_b / (n_a + n_b). Two
                // single pixels 10 apart in red cost 100 * 1 * 1 / 2 = 50. Two 100-pixel clusters
                // the same distance apart cost 5000, so rare colours merge first.
                const double cost = (dr * dr + dg * dg + db * db) * a.n * b.n / (a.n + b.n);
                if (cost < best) {
                    best = cost;
                    bestI = i;
                    bestJ = j;
                }
            }
        }
        Cluster& into = clusters[bestI];
        const Cluster& from = clusters[bestJ];
        into = {into.r + from.r, into.g + from.g, into.b + from.b, into.n + from.n};
        // bestJ is always greater than bestI, so erasing it leaves the merged cluster's index
        // valid.
        clusters.erase(clusters.begin() + static_cast<std::ptrdiff_t>(bestJ));
    }
    std::vector<Rgb> palette;
    for (const Cluster& c : clusters) {
        palette.push_back({static_cast<int>(c.r / c.n + 0.5), static_cast<int>(c.g / c.n + 0.5),
                           static_cast<int>(c.b / c.n + 0.5)});
    }
    // A picture with fewer than 16 colours is padded with black, keeping the palette at the 16
    // entries the header declares.
    palette.resize(16, Rgb{0, 0, 0});
    return palette;
}

int nearest(const std::vector<Rgb>& palette, Rgb c) {
    int best = 0;
    // Strict less-than keeps the lowest index on a tie.
    for (int i = 1; i < static_cast<int>(palette.size()); ++i) {
        if (distance(palette[static_cast<std::size_t>(i)], c) <
            distance(palette[static_cast<std::size_t>(best)], c))
            best = i;
    }
    return best;
}

std::size_t rowBytes(int width, int bits) {
    // Rows are padded to whole 32-bit words. For example, 16 pixels at 4 bits take (64 + 31) / 32
    // * 4 = 8 bytes, and a 16-pixel mask row takes 4.
    return static_cast<std::size_t>((width * bits + 31) / 32 * 4);
}

// One image as an icon file holds it: a bitmap header of twice the height
// (the colours, then the mask), the palette if any, the colours bottom row
// first, and the mask (all clear: every pixel is shown).
std::vector<std::uint8_t> iconImage(const Image& picture, int bits) {
    const int w = picture.width, h = picture.height;
    std::vector<std::uint8_t> out;
    const std::size_t colourRow = rowBytes(w, bits), maskRow = rowBytes(w, 1);
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(w));
    // The height counts the colour rows and the mask rows together.
    put32(out, static_cast<std::uint32_t>(2 * h));
    put16(out, 1);
    put16(out, static_cast<unsigned>(bits));
    put32(out, 0);  // no compression
    put32(out, static_cast<std::uint32_t>((colourRow + maskRow) * static_cast<std::size_t>(h)));
    put32(out, 0);
    put32(out, 0);
    put32(out, bits == 4 ? 16 : 0);
    put32(out, 0);
    std::vector<Rgb> palette;
    if (bits == 4) {
        palette = sixteenColours(picture);
        for (const Rgb& c : palette) {
            // Palette entries are stored blue, green, red, then a zero byte.
            out.insert(out.end(), {static_cast<std::uint8_t>(c.b), static_cast<std::uint8_t>(c.g),
                                   static_cast<std::uint8_t>(c.r), 0});
        }
    }
    for (int y = h - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(colourRow, 0);
        for (int x = 0; x < w; ++x) {
            const Argb c = picture.at(x, y);
            // At 24 bits only blue, green and red are written; alpha is dropped.
            if (bits == 24) {
                row[static_cast<std::size_t>(x) * 3] = blueOf(c);
                row[static_cast<std::size_t>(x) * 3 + 1] = greenOf(c);
                row[static_cast<std::size_t>(x) * 3 + 2] = redOf(c);
            } else {
                const int index = nearest(palette, rgbOf(c));
                // The even pixel takes the high nibble: indexes 5 and 3 at x = 0 and 1 give the
                // byte 0x53.
                row[static_cast<std::size_t>(x) / 2] |=
                    static_cast<std::uint8_t>(x % 2 == 0 ? index << 4 : index);
            }
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    // Zero mask bits leave every pixel shown.
    out.insert(out.end(), maskRow * static_cast<std::size_t>(h), 0);
    return out;
}

}  // namespace

std::vector<std::uint8_t> windowIconFile() {
    const struct { int size, bits; } kImages[] = {{48, 24}, {32, 24}, {32, 4}, {16, 4}};
    std::vector<std::vector<std::uint8_t>> images;
    for (const auto& image : kImages)
        images.push_back(iconImage(windowIcon(image.size), image.bits));

    std::vector<std::uint8_t> out;
    put16(out, 0);
    put16(out, 1);  // an icon, not a pointer
    put16(out, static_cast<unsigned>(images.size()));
    // Image data starts after the 6-byte header and one 16-byte entry per image: 6 + 16 * 4 = 70
    // for four images.
    std::size_t offset = 6 + 16 * images.size();
    for (std::size_t i = 0; i < images.size(); ++i) {
        // Width, then height, each fitting in one byte.
        out.push_back(static_cast<std::uint8_t>(kImages[i].size));
        out.push_back(static_cast<std::uint8_t>(kImages[i].size));
        out.push_back(kImages[i].bits == 4 ? 16 : 0);  // colours in the palette
        out.push_back(0);
        put16(out, 1);
        put16(out, static_cast<unsigned>(kImages[i].bits));
        put32(out, static_cast<std::uint32_t>(images[i].size()));
        put32(out, static_cast<std::uint32_t>(offset));
        offset += images[i].size();
    }
    for (const auto& image : images)
        out.insert(out.end(), image.begin(), image.end());
    return out;
}

}  // namespace sledloop::pictures
