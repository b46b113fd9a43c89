/*
 * Scales parts of the game's picture into the window's pixels. `enlarge` turns each game row into
 * one window line with `widen`, then copies that line to the other lines of the same square.
 * `Shrinker::setBox` works out, once for each box, which game pixels lie under each window column
 * and row and with what weights. `shrink` then sums those weighted pixels byte by byte. Both clip
 * the part to the game's area, to the box and to the surfaces first.
 */
#include "platform/sdl/scaling.h"

#include <algorithm>
#include <cstring>

#include "platform/sdl/damage.h"

namespace sledloop::sdl {

namespace {

// Steps by `pitch`, because rows can be padded past `w` pixels; the product is taken in
// `ptrdiff_t` so that it cannot overflow `int`.
const std::uint8_t* rowOf(const SDL_Surface& s, int y) {
    return static_cast<const std::uint8_t*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch;
}
std::uint8_t* rowOf(SDL_Surface& s, int y) {
    return static_cast<std::uint8_t*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch;
}

Box boundsOf(const SDL_Surface& s) {
    return {0, 0, s.w, s.h};
}

// Each pixel of in[0, count) written `zoom` times, 32 bits a pixel.
template <int Zoom>
void repeat32(const std::uint32_t* in, int count, std::uint32_t* out, int zoom) {
    // A template `Zoom` of 2 or 3 gives the compiler a fixed inner count; 0 falls back to the zoom
    // given at run time.
    const int z = Zoom > 0 ? Zoom : zoom;
    for (int g = 0; g < count; ++g, out += z) {
        const std::uint32_t value = in[g];
        for (int i = 0; i < z; ++i)
            out[i] = value;
    }
}

// One window line of game row `in`, from window column x0 to x1: each game
// pixel repeated over the columns its square covers.
void widen(const std::uint8_t* in, std::uint8_t* out, int x0, int x1, const Placement& p, int bpp) {
    const int z = p.zoom;
    if (bpp == 4) {
        // Whole squares in one go; a square cut by x0 or x1 pixel by pixel.
        const int g0 = (x0 - p.box.x + z - 1) / z;  // the first whole square
        // Rounds down. With x1 10, g1 is 3, so only square 2 (columns 6 to 8) is whole; column 9
        // of square 3 is left for the tail loop.
        const int g1 = (x1 - p.box.x) / z;          // past the last whole square
        std::uint32_t* o = reinterpret_cast<std::uint32_t*>(out);
        const std::uint32_t* i = reinterpret_cast<const std::uint32_t*>(in);
        // Stops at x1 as well, for a part that lies inside a single square.
        for (int x = x0; x < std::min(x1, p.box.x + g0 * z); ++x)
            *o++ = i[(x - p.box.x) / z];
        if (g1 > g0) {
            const int count = g1 - g0;
            if (z == 2)
                repeat32<2>(i + g0, count, o, z);
            else if (z == 3)
                repeat32<3>(i + g0, count, o, z);
            else
                repeat32<0>(i + g0, count, o, z);
            o += static_cast<std::ptrdiff_t>(count) * z;
        }
        // When there is no whole square (g1 <= g0), the tail starts where the head loop stopped.
        // With x0 4, x1 5 and zoom 3 it starts at 6, past x1, so column 4 is written only once.
        for (int x = std::max(x0, p.box.x + std::max(g0, g1) * z); x < x1; ++x)
            *o++ = i[(x - p.box.x) / z];
        return;
    }
    // Pixels of other sizes: one square at a time, each byte group copied with memcpy.
    for (int x = x0; x < x1;) {
        const int g = (x - p.box.x) / z;
        const int end = std::min(x1, p.box.x + (g + 1) * z);
        const std::uint8_t* pixel = in + static_cast<std::ptrdiff_t>(g) * bpp;
        for (int i = x; i < end; ++i)
            std::memcpy(out + static_cast<std::ptrdiff_t>(i - x0) * bpp, pixel,
                        static_cast<std::size_t>(bpp));
        x = end;
    }
}

}  // namespace

void enlarge(const SDL_Surface& from, const Box& part, SDL_Surface& to, const Placement& p) {
    // Zoom 0 is the Shrinker's case, so nothing is drawn here.
    if (p.zoom < 1) return;
    const Box game = intersection(intersection(part, kClient), boundsOf(from));
    const Box shown = intersection(p.toWindow(game), boundsOf(to));
    if (shown.w == 0 || shown.h == 0) return;
    const int bpp = to.format->BytesPerPixel;
    const auto lineBytes = static_cast<std::size_t>(shown.w) * bpp;
    for (int y = shown.y; y < shown.y + shown.h;) {
        // Game row under window line y; `shown` lies inside the box, so the offset is never
        // negative.
        const int g = (y - p.box.y) / p.zoom;
        const int end = std::min(shown.y + shown.h, p.box.y + (g + 1) * p.zoom);
        std::uint8_t* first = rowOf(to, y) + static_cast<std::ptrdiff_t>(shown.x) * bpp;
        widen(rowOf(from, g), first, shown.x, shown.x + shown.w, p, bpp);
        // The other lines of the same square equal the first one, so they are copied instead of
        // widened again.
        for (int again = y + 1; again < end; ++again)
            std::memcpy(rowOf(to, again) + static_cast<std::ptrdiff_t>(shown.x) * bpp, first,
                        lineBytes);
        y = end;
    }
}

// Window pixel d covers game units [d * game, (d + 1) * game), where game
// pixel s covers [s * shown, (s + 1) * shown): the weights are the overlaps.
void Shrinker::spans(int shown, int game, std::vector<Span>& out, std::vector<std::uint16_t>& w) {
    out.clear();
    w.clear();
    for (int d = 0; d < shown; ++d) {
        const long long lo = static_cast<long long>(d) * game;
        const long long hi = lo + game;
        // The first game pixel is the one holding `lo`, rounded down.
        Span span{static_cast<int>(lo / shown), 0, static_cast<int>(w.size())};
        // Takes every game pixel that starts before `hi`. For game 957 and shown 500, window pixel
        // 0 gets pixel 0 with weight 500 and pixel 1 with weight 457, adding up to 957.
        for (long long s = span.first; s * shown < hi; ++s) {
            const long long overlap = std::min((s + 1) * shown, hi) - std::max(s * shown, lo);
            w.push_back(static_cast<std::uint16_t>(overlap));
            ++span.count;
        }
        out.push_back(span);
    }
}

void Shrinker::setBox(const Placement& placement) {
    // An empty `columns_` means the spans have never been worked out, even when the placement
    // compares equal.
    if (placement == placement_ && !columns_.empty()) return;
    placement_ = placement;
    spans(placement.box.w, kClient.w, columns_, columnWeights_);
    spans(placement.box.h, kClient.h, rows_, rowWeights_);
}

void Shrinker::shrink(const SDL_Surface& from, const Box& part, SDL_Surface& to) const {
    const Placement& p = placement_;
    // Nothing to do at a whole zoom, or before `setBox`.
    if (p.zoom != 0 || columns_.empty()) return;
    const Box game = intersection(part, kClient);
    // Clipped to the box as well, since the spans cover only the box's columns and rows.
    const Box shown = intersection(intersection(p.toWindow(game), p.box), boundsOf(to));
    // The spans reach up to the game's full size, so `from` must be at least that large.
    if (shown.w == 0 || shown.h == 0 || from.w < kClient.w || from.h < kClient.h) return;
    const int bpp = to.format->BytesPerPixel;
    constexpr std::uint32_t kWhole = static_cast<std::uint32_t>(kClient.w) * kClient.h;
    for (int y = shown.y; y < shown.y + shown.h; ++y) {
        const Span& rows = rows_[y - p.box.y];
        std::uint8_t* out = rowOf(to, y) + static_cast<std::ptrdiff_t>(shown.x) * bpp;
        for (int x = shown.x; x < shown.x + shown.w; ++x, out += bpp) {
            const Span& cols = columns_[x - p.box.x];
            if (bpp < 3) {
                // Channels that do not fill whole bytes cannot be averaged
                // bytewise: the middle pixel stands for the rest.
                const std::uint8_t* in = rowOf(from, rows.first + rows.count / 2);
                std::memcpy(out,
                            in + static_cast<std::ptrdiff_t>(cols.first + cols.count / 2) * bpp,
                            static_cast<std::size_t>(bpp));
                continue;
            }
            // The row weights add up to 651 and the column weights to 957, so each lane's weights
            // add up to kWhole, 623007; even at 255 the sum stays within 32 bits.
            std::uint32_t sum[4] = {};
            for (int r = 0; r < rows.count; ++r) {
                const std::uint32_t wr = rowWeights_[rows.at + r];
                const std::uint8_t* in =
                    rowOf(from, rows.first + r) + static_cast<std::ptrdiff_t>(cols.first) * bpp;
                for (int c = 0; c < cols.count; ++c, in += bpp) {
                    const std::uint32_t w = wr * columnWeights_[cols.at + c];
                    for (int lane = 0; lane < bpp; ++lane)
                        sum[lane] += in[lane] * w;
                }
            }
            for (int lane = 0; lane < bpp; ++lane)
                out[lane] = static_cast<std::uint8_t>((sum[lane] + kWhole / 2) / kWhole);
        }
    }
}

}  // namespace sledloop::sdl
