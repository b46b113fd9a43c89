// The title picture built into the game is the one Cairo draws: the packed
// sources are made anew with the build, and unpacked, pixel for pixel.
#include <gtest/gtest.h>

#include "picturegen/title_drawing.h"
#include "pictures/pictures.h"

namespace sledloop::pictures {
namespace {

TEST(TitleDrawing, TheBuiltInTitleIsCairosDrawingPixelForPixel) {
    const Image drawn = drawTitle();
    EXPECT_TRUE(titlePicture() == drawn) << "the 1280 x 960 picture differs";
    EXPECT_TRUE(titlePictureShown() == squeeze(drawn, kTitleShownWidth, kTitleShownHeight))
        << "the picture the game shows differs";
}

}  // namespace
}  // namespace sledloop::pictures
