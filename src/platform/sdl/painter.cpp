/*
 * Wraps the game's pictures in SDL surfaces once, then composes the window's frame one clip box at
 * a time. For each box, compose draws in order: the drawing surface's pixels, the sprites, title
 * and banner from back to front, the panel, the palette frames from back to front, and finally the
 * player's overlay. Each later layer therefore covers the earlier ones. draw composes the whole
 * client area when all of it is damaged, and otherwise only the damaged boxes.
 */
#include "platform/sdl/painter.h"

#include <stdexcept>
#include <string>

#include "platform/sdl/control_painter.h"

namespace sledloop::sdl {

namespace {

// A surface over the picture's own pixels: SDL only reads them, and they
// live as long as the program, so nothing is copied. The title alone would
// be 1.8 MB to fill at start-up.
SurfacePtr viewOf(const Picture& picture, bool opaque) {
    SurfacePtr surface{SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<pictures::Argb*>(picture.pixels.data()), picture.width, picture.height, 32,
        picture.width * static_cast<int>(sizeof(pictures::Argb)), SDL_PIXELFORMAT_ARGB8888)};
    if (!surface) throw std::runtime_error(std::string("cannot hold a picture: ") + SDL_GetError());
    // Icons are blended by their alpha over the frame behind them; opaque pictures replace what
    // lies below.
    SDL_SetSurfaceBlendMode(surface.get(), opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return surface;
}

}  // namespace

Painter::Painter(const PictureSet& pictures, const FontSet& fonts) : canvas_(fonts) {
    // Sprites are opaque: their black background hides what lies under them.
    for (int s = 0; s < 3; ++s)
        sprites_[s] = viewOf(pictures.sprite(static_cast<SpriteSource>(s)), true);
    title_ = viewOf(pictures.title(), true);
    for (int k = 0; k < kSkillCount; ++k) {
        icons_[k] = viewOf(pictures.paletteIcon(static_cast<Skill>(k)), false);
        // iconViews_ holds the raw pointers in the array form that drawOverlay takes, while icons_
        // keeps ownership of the surfaces.
        iconViews_[k] = icons_[k].get();
    }
}

void Painter::drawLightweights(const FormState& form) {
    // kFrontToBack is walked backwards so that back-most entries are drawn first, the reverse of
    // the order hitLight searches.
    for (auto entry = kFrontToBack.rbegin(); entry != kFrontToBack.rend(); ++entry) {
        switch (entry->layer) {
            case Layer::Sprite: {
                const SpriteView& s = form.sprites[entry->slot];
                if (s.visible)
                    canvas_.copy(sprites_[static_cast<int>(s.picture)].get(),
                                 {s.left, s.top, kTileSize, kTileSize});
                break;
            }
            case Layer::Title:
                if (form.titleVisible) canvas_.copy(title_.get(), kTitle);
                break;
            case Layer::Banner:
                if (form.bannerVisible) {
                    // The black fill clears the banner's box before its label is drawn.
                    canvas_.fill(kBanner, kBlack);
                    canvas_.text(LabelTexts + static_cast<int>(Label::Label4), FontRole::Counter,
                                 kBannerColor, form.label(Label::Label4), kBanner, Align::Center);
                }
                break;
        }
    }
}

void Painter::compose(const FormState& form, const DrawingSurface& surface, bool command1Down,
                      const OverlayView& overlay, const Box& clip) {
    // Everything below draws through a canvas begun on this clip. The panel and palette frames are
    // also skipped outright when their box misses the clip.
    canvas_.begin(target_, clip);
    canvas_.copyUnderClip(surface.pixels());
    drawLightweights(form);
    if (overlaps(kPanel, clip)) drawPanel(canvas_, form, command1Down);
    for (auto f = kPaletteFrontToBack.rbegin(); f != kPaletteFrontToBack.rend(); ++f) {
        const int i = static_cast<int>(*f);
        if (overlaps(kPalette[i].box, clip)) drawPaletteFrame(canvas_, form, i, icons_[i].get());
    }
    drawOverlay(canvas_, overlay, iconViews_);
}

void Painter::draw(SDL_Surface* target, const FormState& form, const DrawingSurface& surface,
                   bool command1Down, const OverlayView& overlay, const Damage& damage) {
    target_ = target;
    // With all damaged, one compose over kClient does. Otherwise each box is composed on its own,
    // so a pixel in two overlapping boxes is drawn twice.
    if (damage.all()) {
        compose(form, surface, command1Down, overlay, kClient);
        return;
    }
    for (const Box& box : damage.boxes())
        compose(form, surface, command1Down, overlay, box);
}

}  // namespace sledloop::sdl
