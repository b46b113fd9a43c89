// The title picture: a still life on very dark green and the
// game's title in red letters, drawn with Cairo when the game is built.
//
// The picture is 1280 x 960 but the player only ever sees it squeezed into
// Image1's 959 x 478 box, which halves its height and takes a quarter off its
// width. So the scene is laid out in the shown box's units and stretched onto
// the big picture: squeezed back, a cup is round again.
#include "picturegen/title_drawing.h"

#include "picturegen/cairo_kit.h"
#include "picturegen/title_scene.h"

namespace sledloop::pictures {
namespace {

constexpr cairo_kit::Rgba kBackground = cairo_kit::rgb(0x002600);

void drawScene(cairo_t* cr) {
    cairo_kit::setColor(cr, kBackground);
    cairo_paint(cr);

    title_scene::lettering(cr, 52, 128, 62);
    // Back to front.
    title_scene::colaGlass(cr);
    title_scene::teaCup(cr);
    title_scene::shortcake(cr);
    title_scene::chocolateCake(cr);
}

}  // namespace

Image drawTitle() {
    return cairo_kit::drawPicture("title picture", kTitleWidth, kTitleHeight,
                                  static_cast<double>(kTitleWidth) / kTitleShownWidth,
                                  static_cast<double>(kTitleHeight) / kTitleShownHeight, drawScene);
}

Image drawTitleShown() {
    return squeeze(drawTitle(), kTitleShownWidth, kTitleShownHeight);
}

}  // namespace sledloop::pictures
