/*
 * Finds the front-most control at a client pixel in two passes. The first pass checks the controls
 * with an area of their own: the palette frames front to back, then Command1, then the panel. Only
 * if none of them is hit does the second pass check the sprites, title and banner in the form's
 * front-to-back order. It falls back to the drawing surface. A pixel off the client area is
 * Outside before either pass runs.
 */
#include "platform/sdl/hit_test.h"

#include "platform/sdl/form_layout.h"

namespace sledloop::sdl {

namespace {

// Controls with an area of their own lie in front of the lightweight ones.
Hit hitHeavy(int x, int y) {
    // The first frame whose box holds the pixel wins. Inside it, the icon is checked before the
    // stock, and the rest of the box counts as the frame itself.
    for (Frame frame : kPaletteFrontToBack) {
        const int f = static_cast<int>(frame);
        const PaletteFrame& p = kPalette[f];
        if (!p.box.contains(x, y)) continue;
        if (p.icon.contains(x, y)) return {Target::PaletteIcon, f};
        if (p.stock.contains(x, y)) return {Target::PaletteStock, f};
        return {Target::PaletteFrame, f};
    }
    if (kCommand1.contains(x, y)) return {Target::Command1, 0};
    if (kPanel.contains(x, y)) return {Target::Panel, 0};
    return {Target::Outside, 0};
}

Hit hitLight(const FormState& form, int x, int y) {
    for (const LayerEntry& entry : kFrontToBack) {
        switch (entry.layer) {
            case Layer::Sprite: {
                const SpriteView& s = form.sprites[entry.slot];
                // Hidden sprites never take the pixel. A visible one is hit anywhere in its
                // kTileSize square.
                if (s.visible && Box{s.left, s.top, kTileSize, kTileSize}.contains(x, y))
                    return {Target::Sprite, entry.slot};
                break;
            }
            case Layer::Title:
                if (form.titleVisible && kTitle.contains(x, y)) return {Target::Title, 0};
                break;
            case Layer::Banner:
                if (form.bannerVisible && kBanner.contains(x, y)) return {Target::Banner, 0};
                break;
        }
    }
    return {Target::Surface, 0};
}

}  // namespace

Hit hitTest(const FormState& form, int x, int y) {
    if (!kClient.contains(x, y)) return {Target::Outside, 0};
    const Hit heavy = hitHeavy(x, y);
    // Here, Outside only means no heavy control was hit, since the pixel is already known to lie
    // in the client area.
    return heavy.target != Target::Outside ? heavy : hitLight(form, x, y);
}

}  // namespace sledloop::sdl
