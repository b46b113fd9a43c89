// The drinks of the title's still life: a cup of tea on its saucer and a
// glass of cola with ice and a straw.
#include <cmath>

#include "picturegen/cairo_kit.h"
#include "picturegen/title_scene.h"

namespace sledloop::pictures::title_scene {

using namespace cairo_kit;

void teaCup(cairo_t* cr) {
    // cx is the cup's axis and top the centre of its rim ellipse; rx and ry are the rim's
    // half-width and half-height, so the rim runs from x 393 to 517. Every later shape is placed
    // from these four numbers.
    const double cx = 455, top = 236, rx = 62, ry = 17;
    // Saucer.
    softShadow(cr, cx + 12, 316, 120, 28, 0.55);
    // A darker copy of the saucer's face, drawn 5 units lower, so the strip left showing below the
    // face reads as the saucer's edge.
    fillEllipse(cr, cx, 306, 108, 30, rgb(0x9A9E9A));
    ellipsePath(cr, cx, 301, 108, 30);
    auto saucer = linear(cx - 108, 270, cx + 70, 330,
                         {{0.0, rgb(0xFFFFFF)}, {0.6, rgb(0xEAECE8)}, {1.0, rgb(0xBCC0BA)}});
    cairo_set_source(cr, saucer.get());
    cairo_fill(cr);
    // The fill above used up the path, so the rim ellipse is built again to stroke the blue line.
    ellipsePath(cr, cx, 301, 108, 30);
    setColor(cr, rgb(0x2E6FB0));  // a blue line round the rim
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    fillEllipse(cr, cx + 4, 304, 52, 13, rgb(0xC8CCC6));  // the cup's own shadow in the well

    // Handle, behind the body's right side.
    cairo_move_to(cr, cx + rx - 6, top + 18);
    // The handle starts just inside the body's right side; because the body is filled after it,
    // only the loop sticking out to the right stays visible.
    cairo_curve_to(cr, cx + rx + 40, top + 8, cx + rx + 38, top + 58, cx + rx - 14, top + 62);
    cairo_set_line_width(cr, 11);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, rgb(0xC6CAC4));
    // Stroking twice on the same path, 11 wide and dark and then 6 wide and light, leaves a dark
    // outline round a light handle.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 6);
    setColor(cr, rgb(0xF2F3F0));
    cairo_stroke(cr);

    // Body: the rim's ellipse down to a narrower foot.
    cairo_move_to(cr, cx - rx, top);
    // The body goes from the rim's ends down to a foot 60 wide and 74 below the rim. The
    // close_path makes the top edge the straight line at y = top.
    cairo_curve_to(cr, cx - rx, top + 50, cx - 40, top + 70, cx - 30, top + 74);
    cairo_line_to(cr, cx + 30, top + 74);
    cairo_curve_to(cr, cx + 40, top + 70, cx + rx, top + 50, cx + rx, top);
    cairo_close_path(cr);
    auto body = linear(
        cx - rx, 0, cx + rx, 0,
        {{0.0, rgb(0xD6D9D3)}, {0.22, rgb(0xFFFFFF)}, {0.6, rgb(0xE6E8E3)}, {1.0, rgb(0x9EA39C)}});
    cairo_set_source(cr, body.get());
    cairo_fill(cr);
    // A blue band under the rim.
    cairo_save(cr);
    cairo_move_to(cr, cx - rx, top);
    cairo_curve_to(cr, cx - rx, top + 50, cx - 40, top + 70, cx - 30, top + 74);
    cairo_line_to(cr, cx + 30, top + 74);
    cairo_curve_to(cr, cx + 40, top + 70, cx + rx, top + 50, cx + rx, top);
    cairo_close_path(cr);
    // Clipping to the body keeps the band on the cup. Of the ellipse at top + 16, the part above y
    // = top is cut off here and the rest of its upper arc is covered by the rim filled next, so
    // only its lower curve shows.
    cairo_clip(cr);
    ellipsePath(cr, cx, top + 16, rx + 2, ry);
    setColor(cr, rgb(0x2E6FB0));
    cairo_set_line_width(cr, 3.0);
    cairo_stroke(cr);
    cairo_restore(cr);

    // Rim and tea.
    fillEllipse(cr, cx, top, rx, ry, rgb(0xF4F5F2));
    // The tea is inset 5 and 4 from the rim and moved down 2, which leaves a white ring of rim
    // round it.
    ellipsePath(cr, cx, top + 2, rx - 5, ry - 4);
    auto tea = radial(cx + 10, top + 4, 2, cx, top + 2, rx,
                      {{0.0, rgb(0xC07A30)}, {0.5, rgb(0x8C4A16)}, {1.0, rgb(0x4E2408)}});
    cairo_set_source(cr, tea.get());
    cairo_fill(cr);
    fillEllipse(cr, cx - 18, top, 12, 3, rgb(0xFFFFFF, 0.35));  // the window in the tea

    // Steam.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Three wisps start at x 433, 453 and 473 and rise 52, 58 and 64. The middle one is a little
    // stronger, at alpha 0.13 against 0.10.
    for (int i = 0; i < 3; ++i) {
        const double x = cx - 22 + i * 20, y = top - 8;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x - 14, y - 20, x + 14, y - 34, x, y - 52 - i * 6);
        setColor(cr, rgb(0xFFFFFF, 0.10 + 0.03 * (i % 2)));
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
    }
}

void colaGlass(cairo_t* cr) {
    // rt and rb are the half-widths at the rim and the base, so the glass narrows towards the
    // bottom. ry is the half-height of the rim and base ellipses.
    const double cx = 620, top = 150, bottom = 352, rt = 44, rb = 36, ry = 12;
    const double level = 186;  // the cola's surface

    softShadow(cr, cx + 22, bottom + 4, 70, 16, 0.5);
    // The cola seen through the glass, lighter where the glass is thin.
    cairo_move_to(cr, cx - rt + 3, level);
    // The cola is inset 3 from the walls and ends 14 above the bottom, which leaves the glass's
    // thick base empty.
    cairo_line_to(cr, cx - rb + 3, bottom - 14);
    cairo_curve_to(cr, cx - rb + 3, bottom - 14 + ry, cx + rb - 3, bottom - 14 + ry, cx + rb - 3,
                   bottom - 14);
    cairo_line_to(cr, cx + rt - 3, level);
    cairo_close_path(cr);
    auto cola = linear(
        cx - rt, 0, cx + rt, 0,
        {{0.0, rgb(0x5A1C08)}, {0.3, rgb(0x2A0A02)}, {0.75, rgb(0x1A0600)}, {1.0, rgb(0x4A1606)}});
    cairo_set_source(cr, cola.get());
    cairo_fill(cr);
    // Ice cubes near the top and bubbles rising.
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        // Three cubes at x 602, 620 and 638, alternately 20 and 34 below the surface, each turned
        // a little more than the last.
        cairo_translate(cr, cx - 18 + i * 18, level + 20 + (i % 2) * 14);
        cairo_rotate(cr, -0.3 + i * 0.35);
        cairo_rectangle(cr, -12, -11, 24, 22);
        setColor(cr, rgb(0x9A5A3A, 0.45));
        cairo_fill_preserve(cr);
        setColor(cr, rgb(0xE8C8B0, 0.5));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    for (int i = 0; i < 26; ++i) {
        // The fractional parts of i times fixed constants scatter the 26 bubbles with no random
        // numbers, so every build draws the same picture. Worked out, y runs from 226 to 332 and x
        // from 592 to 648.
        const double u = std::fmod(i * 0.618034, 1.0), v = std::fmod(i * 0.754878, 1.0);
        const double y = level + 40 + v * (bottom - level - 60);
        const double x = cx - rb + 8 + u * (2 * rb - 16);
        cairo_new_sub_path(cr);
        // The radii cycle through 1.2, 1.8 and 2.4.
        cairo_arc(cr, x, y, 1.2 + (i % 3) * 0.6, 0, 2 * kPi);
        setColor(cr, rgb(0xC89070, 0.55));
        cairo_fill(cr);
    }
    // Foam at the surface.
    fillEllipse(cr, cx, level, rt - 3, ry - 2, rgb(0xB8875A));
    // A darker inner ellipse, shifted right, makes the foam's light edge into a ring.
    fillEllipse(cr, cx + 4, level + 1, rt - 12, ry - 5, rgb(0x7A4424));

    // A striped straw leaning out of the glass.
    cairo_save(cr);
    // The straw starts inside the cola at y 246 and bends once above the rim.
    cairo_move_to(cr, cx + 8, level + 60);
    cairo_line_to(cr, cx + 40, top - 60);
    cairo_line_to(cr, cx + 62, top - 72);
    cairo_set_line_width(cr, 7);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, rgb(0xF4F4F0));
    cairo_stroke_preserve(cr);
    const double dashes[] = {9.0, 9.0};
    // The red dashes, 9 on and 9 off, are stroked over the white stroke on the same preserved
    // path, which gives the stripes. The save and restore around the straw keep this dash from
    // reaching the glass's strokes.
    cairo_set_dash(cr, dashes, 2, 0);
    setColor(cr, rgb(0xE02030));
    cairo_stroke(cr);
    cairo_restore(cr);

    // The glass: a faint body, a thick base, bright edges and a highlight.
    cairo_move_to(cr, cx - rt, top);
    cairo_line_to(cr, cx - rb, bottom);
    cairo_curve_to(cr, cx - rb, bottom + ry, cx + rb, bottom + ry, cx + rb, bottom);
    cairo_line_to(cr, cx + rt, top);
    cairo_close_path(cr);
    // The glass is drawn last, so its faint fill tints everything already painted inside it.
    setColor(cr, rgb(0xD8F0E8, 0.10));
    cairo_fill_preserve(cr);
    setColor(cr, rgb(0xE8FFF8, 0.55));
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    fillEllipse(cr, cx, bottom - 6, rb - 1, ry - 2, rgb(0xC8E8E0, 0.22));
    ellipsePath(cr, cx, top, rt, ry);
    setColor(cr, rgb(0xF0FFFA, 0.75));
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    // A broad highlight runs down the left wall and a fainter, narrower one down the right,
    // following the taper.
    cairo_move_to(cr, cx - rt + 10, top + 14);
    cairo_line_to(cr, cx - rb + 9, bottom - 16);
    setColor(cr, rgb(0xFFFFFF, 0.45));
    cairo_set_line_width(cr, 5.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_move_to(cr, cx + rt - 9, top + 24);
    cairo_line_to(cr, cx + rb - 7, bottom - 30);
    setColor(cr, rgb(0xFFFFFF, 0.2));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

}  // namespace sledloop::pictures::title_scene
