/*
 * Encodes opaque pictures as a stream of byte codes and decodes them back. Both pack and unpack
 * walk pixels in row-major order and keep the same two pieces of state: the previous colour, which
 * starts as opaque black, and a 64-slot table of recent colours indexed by slotOf. pack gives each
 * new colour the first code that fits: a slot hit, then a small change, then a shaded change, then
 * the whole colour. Runs of a repeated colour are held back until a different colour or the end
 * arrives. unpack applies each code and updates the state in the same order, so the two tables
 * never drift apart; alpha is not stored, and every decoded colour is opaque.
 */
#include "pictures/packed.h"

#include <array>
#include <stdexcept>
#include <string>

namespace sledloop::pictures {
namespace {

// The codes, by their top bits:
//   00nnnnnn             the previous colour again, n + 1 times (1 to 64)
//   01iiiiii             the colour in slot i of the table of recent colours
//   10rrggbb             the previous colour, each channel changed by -2 to +1
//   11gggggg RRRRBBBB    green changed by g - 32 (-32 to +29), red and blue by
//                        as much as green and R - 8, B - 8 (-8 to +7) more
//   11111110 R G B       a colour given whole
//   11111111 N N         the previous colour again, N + 65 times (little-endian)
constexpr std::uint8_t kRun = 0x00;
constexpr std::uint8_t kRecent = 0x40;
constexpr std::uint8_t kSmall = 0x80;
constexpr std::uint8_t kShaded = 0xC0;
constexpr std::uint8_t kWhole = 0xFE;
constexpr std::uint8_t kLongRun = 0xFF;
// Short-run codes hold counts 1 to 64 in their low six bits.
constexpr int kShortRunMax = 64;
// A long-run code stores N + 65 in 16 bits, so one such code covers at most 64 + 1 + 65535 = 65600
// pixels.
constexpr int kLongRunMax = kShortRunMax + 1 + 0xFFFF;
// Shared with unpack, so a picture that begins with black pixels opens with a run.
constexpr Argb kStart = kBlack;

// Spreads colours over the 64 slots. Different colours can share a slot, and the later one then
// replaces the earlier. Example: 0x010203 gives 3 + 10 + 21 = 34.
int slotOf(Argb c) {
    return (redOf(c) * 3 + greenOf(c) * 5 + blueOf(c) * 7) % 64;
}

}  // namespace

std::vector<std::uint8_t> pack(const Image& picture) {
    std::vector<std::uint8_t> out;
    // Zero-initialised entries have alpha 0, and pack accepts only opaque pixels, so an unfilled
    // slot can never match.
    std::array<Argb, 64> recent{};
    Argb previous = kStart;
    int run = 0;
    // Example: a run of 70 emits FF 05 00 (5 + 65). A run of 65601 emits FF FF FF for 65600, then
    // a short code 00 for the remaining 1.
    auto endRun = [&] {
        while (run > 0) {
            if (run <= kShortRunMax) {
                out.push_back(static_cast<std::uint8_t>(kRun | (run - 1)));
                run = 0;
            } else {
                const int n = std::min(run, kLongRunMax) - kShortRunMax - 1;
                out.insert(out.end(), {kLongRun, static_cast<std::uint8_t>(n & 0xFF),
                                       static_cast<std::uint8_t>(n >> 8)});
                run -= n + kShortRunMax + 1;
            }
        }
    };
    for (const Argb c : picture.pixels) {
        if (alphaOf(c) != 0xFF) throw std::invalid_argument("a packed picture is opaque");
        // A repeat only lengthens the pending run. Neither the table nor previous changes,
        // matching the run branch of unpack.
        if (c == previous) {
            ++run;
            continue;
        }
        // The pending run has to be written before this colour's code, because the decoder applies
        // codes strictly in order.
        endRun();
        const int slot = slotOf(c);
        const int dr = redOf(c) - redOf(previous);
        const int dg = greenOf(c) - greenOf(previous);
        const int db = blueOf(c) - blueOf(previous);
        // A slot hit is tried first: it takes one byte whatever the size of the change.
        if (recent[static_cast<std::size_t>(slot)] == c) {
            out.push_back(static_cast<std::uint8_t>(kRecent | slot));
        } else if (dr >= -2 && dr <= 1 && dg >= -2 && dg <= 1 && db >= -2 && db <= 1) {
            out.push_back(
                static_cast<std::uint8_t>(kSmall | (dr + 2) << 4 | (dg + 2) << 2 | (db + 2)));
        } else if (dg >= -32 && dg <= 29 && dr - dg >= -8 && dr - dg <= 7 && db - dg >= -8 &&
                   db - dg <= 7) {
            // dg is limited to -32 to 29, so this byte stays within 0xC0 to 0xFD, clear of the
            // kWhole and kLongRun markers.
            out.push_back(static_cast<std::uint8_t>(kShaded | (dg + 32)));
            // The second byte holds red and blue relative to green, offset by 8: red in the high
            // nibble, blue in the low.
            out.push_back(static_cast<std::uint8_t>((dr - dg + 8) << 4 | (db - dg + 8)));
        } else {
            out.insert(out.end(), {kWhole, redOf(c), greenOf(c), blueOf(c)});
        }
        // The table and previous are updated after every colour code, exactly as unpack does after
        // it decodes one.
        recent[static_cast<std::size_t>(slot)] = c;
        previous = c;
    }
    // Flushes any run that reaches the last pixel.
    endRun();
    return out;
}

Image unpack(const PackedPicture& packed) {
    Image image(packed.width, packed.height);
    const std::span<const std::uint8_t> in = packed.bytes;
    auto broken = [](const char* why) {
        return std::runtime_error(std::string("packed picture: ") + why);
    };
    std::array<Argb, 64> recent{};
    Argb previous = kStart;
    // at is the read position in the bytes. next is the index of the next pixel to write.
    std::size_t at = 0, next = 0;
    const std::size_t end = image.pixels.size();
    auto take = [&] {
        if (at == in.size()) throw broken("the bytes end before the picture");
        return in[at++];
    };
    auto put = [&](Argb c, std::size_t times) {
        // Written as end - next, which cannot wrap because next never passes end. A run longer
        // than the pixels left is refused instead of written past the picture.
        if (times > end - next) throw broken("the bytes run past the picture");
        for (; times > 0; --times)
            image.pixels[next++] = c;
    };
    while (next < end) {
        const std::uint8_t code = take();
        // Checked before the switch: 0xFF has top bits 11 and would otherwise be read as a shaded
        // code.
        if (code == kLongRun) {
            // The low byte is taken in its own statement so it is read before the high one. The
            // count is little-endian.
            const std::size_t low = take();
            const std::size_t n = low | std::size_t{take()} << 8;
            put(previous, n + kShortRunMax + 1);
            continue;
        }
        Argb c = 0;
        switch (code & 0xC0) {
            case kRun:
                // For a short run the whole code is n, 0 to 63, repeated n + 1 times. The table
                // and previous stay unchanged, just as in pack.
                put(previous, std::size_t{code} + 1u);
                continue;
            case kRecent:
                c = recent[code & 0x3Fu];
                break;
            case kSmall:
                // The casts to uint8_t wrap modulo 256, so bytes that pack did not produce still
                // give some colour and never fail here.
                c = argb(static_cast<std::uint8_t>(redOf(previous) + ((code >> 4) & 3) - 2),
                         static_cast<std::uint8_t>(greenOf(previous) + ((code >> 2) & 3) - 2),
                         static_cast<std::uint8_t>(blueOf(previous) + (code & 3) - 2));
                break;
            default:
                // 0xFE also has top bits 11, so the whole-colour marker has to be told apart from
                // shaded codes inside this case.
                if (code == kWhole) {
                    const std::uint8_t r = take(), g = take(), b = take();
                    c = argb(r, g, b);
                } else {
                    const int dg = (code & 0x3F) - 32;
                    const std::uint8_t rb = take();
                    c = argb(static_cast<std::uint8_t>(redOf(previous) + dg + (rb >> 4) - 8),
                             static_cast<std::uint8_t>(greenOf(previous) + dg),
                             static_cast<std::uint8_t>(blueOf(previous) + dg + (rb & 0xF) - 8));
                }
                break;
        }
        put(c, 1);
        recent[static_cast<std::size_t>(slotOf(c))] = c;
        previous = c;
    }
    // Decoding stops at the last pixel, so any bytes still unread mean the data and the picture
    // size disagree.
    if (at != in.size()) throw broken("bytes are left over after the picture");
    return image;
}

}  // namespace sledloop::pictures
