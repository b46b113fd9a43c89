/*
 * Paints the window's controls onto a Canvas as raised and sunken widgets, using only fills,
 * lines, bevels and cached texts. Each frame caption is rendered first through Canvas::rendered,
 * so that its size can place the border half a caption down and clear a gap behind it before the
 * caption is drawn. Label texts use slot LabelTexts plus the label's number, so each label keeps
 * its own cached rendering.
 */
#include "platform/sdl/control_painter.h"

namespace sledloop::sdl {
namespace {

constexpr Rgb kButtonFace{0xD4, 0xD0, 0xC8};
constexpr Rgb kShadow{0x80, 0x80, 0x80};
constexpr Rgb kDarkShadow{0x40, 0x40, 0x40};
constexpr Rgb kLight{0xE4, 0xE2, 0xDE};

void drawCounterFrame(Canvas& c, const Box& box, int captionSlot, const char* caption) {
    c.fill(box, kCounterFrameColor);
    const Canvas::Text& t = c.rendered(captionSlot, FontRole::FrameCaption, kWhite, caption);
    const int top = box.y + t.h / 2;
    c.outline({box.x, top, box.w, box.h - (top - box.y)}, kBlack);
    // Clears the border behind the caption, 2 pixels on either side of the text drawn at x + 8.
    c.fill({box.x + 6, box.y, t.w + 4, t.h}, kCounterFrameColor);
    c.text(captionSlot, FontRole::FrameCaption, kWhite, caption, {box.x + 8, box.y, t.w, t.h},
           Align::Left);
}

void drawCommand1(Canvas& c, bool down) {
    const Box& b = kCommand1;
    c.fill(b, kButtonFace);
    // It holds the keyboard focus: a dark frame around it and a dotted
    // rectangle inside.
    c.outline(b, kBlack);
    const Box inner{b.x + 1, b.y + 1, b.w - 2, b.h - 2};
    // Pressed: a single grey inner line; raised: two bevels, white and light over the dark
    // shadows.
    if (down) {
        c.outline(inner, kShadow);
    } else {
        c.bevel(inner, kWhite, kDarkShadow);
        c.bevel({inner.x + 1, inner.y + 1, inner.w - 2, inner.h - 2}, kLight, kShadow);
    }
    const Canvas::Text& t = c.rendered(Command1Caption, FontRole::Button, kBlack, kCommand1Caption);
    // The caption moves one pixel right and down when pressed, following the sunken face.
    const int shift = down ? 1 : 0;
    c.text(Command1Caption, FontRole::Button, kBlack, kCommand1Caption,
           {b.x + shift, b.y + (b.h - t.h) / 2 + shift, b.w, t.h}, Align::Center);
    // The focus rectangle sits 4 pixels inside the button, with a dot on every other pixel of each
    // side.
    const int fx0 = b.x + 4, fy0 = b.y + 4, fx1 = b.x + b.w - 5, fy1 = b.y + b.h - 5;
    for (int x = fx0; x <= fx1; x += 2) {
        c.fill({x, fy0, 1, 1}, kBlack);
        c.fill({x, fy1, 1, 1}, kBlack);
    }
    for (int y = fy0; y <= fy1; y += 2) {
        c.fill({fx0, y, 1, 1}, kBlack);
        c.fill({fx1, y, 1, 1}, kBlack);
    }
}

// A counter frame's dividing lines and its labels, back to front.
template <typename Lines, typename Labels>
void drawCounters(Canvas& c, const FormState& form, const Lines& lines, const Labels& labels) {
    // Each divider runs from y1 to one pixel above y2; reverse iteration draws the last entries
    // first.
    for (auto l = lines.rbegin(); l != lines.rend(); ++l)
        c.line(l->x, l->y1, l->x, l->y2 - 1, kBlack);
    for (auto l = labels.rbegin(); l != labels.rend(); ++l) {
        // The black backing goes first because the counter text is blended and would otherwise
        // pile onto the value drawn before.
        c.fill(l->box, kBlack);
        c.text(LabelTexts + static_cast<int>(l->label), FontRole::Counter, kWhite,
               form.label(l->label), l->box, Align::Right);
    }
}

}  // namespace

void drawPanel(Canvas& c, const FormState& form, bool command1Down) {
    c.fill(kPanel, kPanelColor);
    // Dark at top-left and light at bottom-right, outer then inner: the panel looks sunken.
    c.bevel(kPanel, kShadow, kWhite);
    c.bevel({kPanel.x + 1, kPanel.y + 1, kPanel.w - 2, kPanel.h - 2}, kDarkShadow, kLight);
    drawCommand1(c, command1Down);
    drawCounterFrame(c, kFrame5, Frame5Caption, kFrame5Caption);
    drawCounters(c, form, kFrame5Lines, kFrame5Labels);
    drawCounterFrame(c, kFrame6, Frame6Caption, kFrame6Caption);
    drawCounters(c, form, kFrame6Lines, kFrame6Labels);
}

void drawPaletteFrame(Canvas& c, const FormState& form, int f, SDL_Surface* icon) {
    const PaletteFrame& p = kPalette[f];
    const Rgb back = form.frameColors[f];
    c.fill(p.box, back);
    const int captionSlot = PaletteCaptions + f;
    const Canvas::Text& t =
        c.rendered(captionSlot, FontRole::PaletteCaption, kPaletteCaptionColor, p.caption);
    const int top = p.box.y + t.h / 2;
    const Box border{p.box.x, top, p.box.w, p.box.h - (top - p.box.y)};
    // Etched: a grey groove with a white line inside it.
    c.outline({border.x, border.y, border.w - 1, border.h - 1}, kShadow);
    c.outline({border.x + 1, border.y + 1, border.w - 1, border.h - 1}, kWhite);
    c.fill({p.box.x + 6, p.box.y, t.w + 4, t.h}, back);
    c.text(captionSlot, FontRole::PaletteCaption, kPaletteCaptionColor, p.caption,
           {p.box.x + 8, p.box.y, t.w, t.h}, Align::Left);

    // The stock count of frame f is the label useLabel names for it, cached in that label's slot.
    const Label use = useLabel(f);
    c.fill(p.stock, kStockBack);
    c.text(LabelTexts + static_cast<int>(use), FontRole::Stock, kStockColor, form.label(use),
           p.stock, Align::Center);

    c.outline(p.icon, kBlack);
    const Box inside{p.icon.x + 1, p.icon.y + 1, p.icon.w - 2, p.icon.h - 2};
    c.fill(inside, kIconBack);
    // The icon is blitted at tile size just inside the one-pixel black frame.
    c.copy(icon, {inside.x, inside.y, kTileSize, kTileSize});
}

}  // namespace sledloop::sdl
