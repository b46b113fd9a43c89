// The PNG files: written by writePng and by the sledloop-pictures tool, read
// back here with libpng and compared pixel for pixel.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "pictures/picture_checks.h"
#include "pictures/pictures.h"
#include "pictures/png_file.h"
#include "support/system.h"

namespace sledloop::pictures {
namespace {

namespace fs = std::filesystem;

// Reads a PNG into an Image through libpng's simplified API, or returns nullopt if the file cannot
// be opened or decoded, so callers can ASSERT with their own message. The struct is zeroed and its
// version set before the read begins. The RGBA format is chosen only after the header is read.
std::optional<Image> readPng(const fs::path& path) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.string().c_str())) return std::nullopt;
    png.format = PNG_FORMAT_RGBA;
    // PNG_IMAGE_SIZE sizes the buffer for that format. Row stride 0 asks for packed rows, so the
    // loop below takes byte i * 4 as the start of pixel i, in Image::pixels order.
    std::vector<png_byte> rgba(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        // Bytes come as red, green, blue, alpha, and argb takes them in that order.
        image.pixels[i] = argb(rgba[i * 4], rgba[i * 4 + 1], rgba[i * 4 + 2], rgba[i * 4 + 3]);
    }
    return image;
}

class PngFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder name carries the process id and the test name, so separate tests and parallel
        // runs get separate folders. Leftovers from an earlier run are removed first.
        dir_ = fs::temp_directory_path() /
               ("sledloop-pictures-test-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(PngFiles, WritePngKeepsEveryPixelAndItsAlpha) {
    // A tile with transparent pixels, an opaque sprite and the reticle together check that alpha 0
    // and 0xFF both survive the round trip. Each one overwrites the same file.
    for (const Image* picture :
         {&tile(Tile::Picture3), &sprite(SpriteSource::santa0), &reticle().image}) {
        const fs::path file = dir_ / "picture.png";
        writePng(file.string(), *picture);
        const auto back = readPng(file);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, *picture);
    }
}

TEST_F(PngFiles, WritePngNamesTheFileItCannotWrite) {
    // The folder is never created, so writePng must throw runtime_error, and its message must
    // contain the full path.
    const std::string file = (dir_ / "no-such-folder" / "x.png").string();
    try {
        writePng(file, tile(Tile::WALL));
        FAIL() << "wrote into a missing folder";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
    }
}

// The reviewed copies in docs/ are the pictures the game makes now. The
// title picture is left out: Cairo's anti-aliasing is not ours to pin.
TEST(DocsPictures, AreTheGamesPicturesOfToday) {
    const fs::path docs = SLEDLOOP_DOCS_PICTURES;
    for (const NamedPicture& p : allPictures()) {
        // Every picture except those named "title..." must have a PNG in the docs folder equal to
        // it pixel for pixel.
        if (std::string_view(p.name).starts_with("title")) continue;
        const auto kept = readPng(docs / (std::string(p.name) + ".png"));
        ASSERT_TRUE(kept.has_value()) << "docs/pictures/" << p.name << ".png is missing";
        EXPECT_TRUE(*kept == *p.image)
            << "docs/pictures/" << p.name
            << ".png is out of date: cmake --build BUILD --target pictures-docs";
    }
    EXPECT_TRUE(fs::exists(docs / "contact-sheet.png"));
}

TEST_F(PngFiles, TheToolWritesEveryPictureAndTheContactSheet) {
    // The tool gets the temporary folder as its only argument and must exit with 0.
    ASSERT_EQ(sledloop::testing::runProgram({SLEDLOOP_PICTURES_TOOL, dir_.string()},
                                            {"", sledloop::testing::kNullDevice, ""}),
              0);
    for (const NamedPicture& p : allPictures()) {
        const auto back = readPng(dir_ / (std::string(p.name) + ".png"));
        ASSERT_TRUE(back.has_value()) << p.name;
        // Each file the tool wrote must read back equal to the picture in memory.
        EXPECT_TRUE(*back == *p.image) << p.name << " differs from the picture it was written from";
    }
    const auto sheet = readPng(dir_ / "contact-sheet.png");
    ASSERT_TRUE(sheet.has_value());
    EXPECT_GE(sheet->width, kTitleShownWidth);
    EXPECT_GE(sheet->height, kTitleShownHeight + 4 * 32 * 3);
}

TEST_F(PngFiles, TheToolWantsAFolder) {
    // Run without a folder argument, the tool must exit with a non-zero status.
    EXPECT_NE(sledloop::testing::runProgram({SLEDLOOP_PICTURES_TOOL},
                                            {"", "", sledloop::testing::kNullDevice}),
              0);
}

}  // namespace
}  // namespace sledloop::pictures
