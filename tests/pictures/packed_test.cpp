// The packed form the title picture is built into the game in.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "pictures/packed.h"
#include "pictures/picture_checks.h"

namespace sledloop::pictures {
namespace {

// Builds a w by h picture by asking colour for each pixel, row by row.
Image made(int w, int h, const std::function<Argb(int, int)>& colour) {
    Image picture(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            picture.at(x, y) = colour(x, y);
    }
    return picture;
}

// Unpacks bytes at the original picture's size, so each case needs only the original.
Image unpacked(const Image& picture, const std::vector<std::uint8_t>& bytes) {
    return unpack({picture.width, picture.height, bytes});
}

// Every kind of step from one pixel to the next, at the edges of its range,
// and runs about the lengths where one code gives way to another.
TEST(PackedPicture, EveryPictureComesBackPixelForPixel) {
    const struct {
        const char* name;
        Image picture;
    } kCases[] = {
        {"one black pixel, as the packing starts", Image(1, 1, kBlack)},
        {"one white pixel", Image(1, 1, opaque(0xFFFFFF))},
        {"a run of 64", Image(64, 1, opaque(0x123456))},
        {"a run of 65", Image(65, 1, opaque(0x123456))},
        {"a run of 66", Image(66, 1, opaque(0x123456))},
        {"the longest long run, then one more", Image(65601, 1, opaque(0x002600))},
        {"several long runs", Image(1280, 960, opaque(0x002600))},
        {"small steps up and down, wrapping at 0 and 255",
         made(300, 3,
              [](int x, int y) {
                  // & 0xFF wraps negative values into 0 to 255, e.g. x = 3, y = 0 gives -6 & 0xFF
                  // = 250.
                  const int v = (y * 100 + x * (x % 2 == 0 ? 1 : -2)) & 0xFF;
                  return argb(static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(255 - v),
                              static_cast<std::uint8_t>(v * 3));
              })},
        {"shading: green far, red and blue near it",
         made(256, 4,
              [](int x, int y) {
                  // Red and blue stay a few steps from green and wrap as uint8_t: for y = 0 red is
                  // green + 7 and blue is green - 8.
                  const int g = (x * (29 - y * 20)) & 0xFF;
                  return argb(static_cast<std::uint8_t>(g + 7 - y * 5),
                              static_cast<std::uint8_t>(g),
                              static_cast<std::uint8_t>(g - 8 + y * 5));
              })},
        {"colours seen before, in turn", made(97, 11,
                                              [](int x, int y) {
                                                  static const Argb kInks[] = {
                                                      opaque(0xE02830), opaque(0xF8F8F8),
                                                      opaque(0x201010), opaque(0x00A2E8), kBlack};
                                                  // Five colours repeat in turn, so each pixel has a
                                                  // colour seen a few pixels earlier.
                                                  return kInks[(x * 3 + y) % 5];
                                              })},
        {"every channel apart, as noise", made(123, 45,
                                               [](int x, int y) {
                                                   const std::uint32_t h =
                                                       static_cast<std::uint32_t>(x) * 73856093u ^
                                                       static_cast<std::uint32_t>(y) * 19349663u;
                                                   // The product, masked to 24 bits, gives each pixel
                                                   // unrelated red, green and blue.
                                                   return opaque(h * 2654435761u & 0xFFFFFF);
                                               })},
        {"an empty picture", Image(0, 0)},
    };
    // Each case is packed and unpacked and must come back exactly, the zero-size picture included.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::uint8_t> bytes = pack(c.picture);
        EXPECT_EQ(unpacked(c.picture, bytes), c.picture);
    }
}

TEST(PackedPicture, ARunOrAShadedPictureTakesLittleRoom) {
    // The colour whole, then 19 long runs of up to 65600 pixels.
    EXPECT_EQ(pack(Image(1280, 960, opaque(0x002600))).size(), 4u + 19u * 3u);
    const Image gradient = made(256, 256, [](int x, int y) {
        return argb(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                    static_cast<std::uint8_t>(x / 2 + y / 2));
    });
    // A byte a pixel, and a few more where a row begins.
    EXPECT_LE(pack(gradient).size(), gradient.pixels.size() + 256u * 4u);
}

TEST(PackedPicture, OnlyOpaquePicturesArePacked) {
    // One pixel with alpha 0x80 is enough for the whole picture to be refused.
    Image picture(3, 1, kBlack);
    picture.at(2, 0) = argb(1, 2, 3, 0x80);
    EXPECT_THROW(pack(picture), std::invalid_argument);
}

TEST(PackedPicture, BytesThatDoNotMakeThePictureAreRefused) {
    const Image picture = made(40, 3, [](int x, int y) {
        return argb(static_cast<std::uint8_t>(x * 50), static_cast<std::uint8_t>(y),
                    static_cast<std::uint8_t>(x));
    });
    const std::vector<std::uint8_t> bytes = pack(picture);
    // Each broken form starts from a valid packing: one byte short, one byte too many, or the
    // right bytes given the wrong size.
    std::vector<std::uint8_t> cut(bytes.begin(), bytes.end() - 1);
    std::vector<std::uint8_t> longer = bytes;
    longer.push_back(0x00);
    const struct {
        const char* name;
        int width, height;
        std::vector<std::uint8_t> bytes;
    } kCases[] = {
        {"cut short", 40, 3, cut},
        {"a byte left over", 40, 3, longer},
        {"a smaller picture than the bytes make", 40, 2, bytes},
        {"a run past the end", 2, 1, {0x02}},
        {"a long run past the end", 100, 1, {0xFF, 0x00, 0x00}},
        {"a whole colour cut short", 1, 1, {0xFE, 0x10, 0x20}},
        {"nothing for a picture", 1, 1, {}},
    };
    // Every bad input must throw std::runtime_error, which is a different exception from the
    // std::invalid_argument that pack throws for a picture that is not opaque.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(unpack({c.width, c.height, c.bytes}), std::runtime_error);
    }
}

}  // namespace
}  // namespace sledloop::pictures
