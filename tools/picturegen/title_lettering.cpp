// The title's lettering: each letter a few strokes of a round pen, drawn
// three times over for the shadow, the red and the shine.
#include <string_view>

#include "picturegen/cairo_kit.h"
#include "picturegen/title_scene.h"

namespace sledloop::pictures::title_scene {
namespace {

using namespace cairo_kit;

// The title's letters as strokes of a round pen, in units of the x-height
// (baseline at y = 0, x-height at y = -1). Returns the letter's advance.
double letterPath(cairo_t* cr, char letter) {
    switch (letter) {
        case 's':
            cairo_move_to(cr, 0.70, -0.82);
            cairo_curve_to(cr, 0.56, -1.02, 0.10, -1.02, 0.10, -0.74);
            cairo_curve_to(cr, 0.10, -0.46, 0.72, -0.56, 0.72, -0.25);
            cairo_curve_to(cr, 0.72, 0.04, 0.18, 0.04, 0.04, -0.16);
            return 0.80;
        case 'l':
            cairo_move_to(cr, 0.14, -1.58);
            cairo_line_to(cr, 0.14, -0.22);
            cairo_curve_to(cr, 0.14, 0.02, 0.30, 0.02, 0.40, -0.04);
            return 0.50;
        case 'e':
            cairo_move_to(cr, 0.10, -0.50);
            cairo_line_to(cr, 0.84, -0.50);
            cairo_curve_to(cr, 0.84, -0.84, 0.66, -1.0, 0.46, -1.0);
            cairo_curve_to(cr, 0.22, -1.0, 0.06, -0.78, 0.06, -0.50);
            cairo_curve_to(cr, 0.06, -0.18, 0.26, 0.0, 0.48, 0.0);
            cairo_curve_to(cr, 0.62, 0.0, 0.74, -0.06, 0.82, -0.16);
            return 0.92;
        case 'd':
            ellipsePath(cr, 0.44, -0.50, 0.38, 0.50);
            cairo_move_to(cr, 0.82, -1.58);
            cairo_line_to(cr, 0.82, 0.0);
            return 0.98;
        case 'o':
            ellipsePath(cr, 0.44, -0.50, 0.40, 0.50);
            return 0.92;
        case 'p':
            ellipsePath(cr, 0.52, -0.50, 0.38, 0.50);
            cairo_move_to(cr, 0.14, -1.0);
            cairo_line_to(cr, 0.14, 0.58);
            return 0.98;
        default:
            return 0.6;
    }
}

}  // namespace

void lettering(cairo_t* cr, double x, double baseline, double xHeight) {
    constexpr std::string_view kTitle = "sledloop";
    const double pen = 0.24;  // stroke width in x-heights
    auto strokes = [&](double dx, double dy) {
        cairo_new_path(cr);
        double at = 0;
        for (char c : kTitle) {
            cairo_save(cr);
            cairo_translate(cr, x + dx + at * xHeight, baseline + dy);
            cairo_scale(cr, xHeight, xHeight);
            at += letterPath(cr, c) + pen * 0.9;
            cairo_restore(cr);
        }
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

    strokes(5, 7);  // drop shadow
    setColor(cr, rgb(0x000000, 0.55));
    cairo_set_line_width(cr, xHeight * pen + 6);
    cairo_stroke(cr);

    strokes(0, 0);
    setColor(cr, rgb(0x5A0008));  // dark rim
    cairo_set_line_width(cr, xHeight * pen + 6);
    cairo_stroke_preserve(cr);
    auto red = linear(0, baseline - xHeight * 1.6, 0, baseline + xHeight * 0.6,
                      {{0.0, rgb(0xFF5A48)}, {0.45, rgb(0xE8141E)}, {1.0, rgb(0xA8000C)}});
    cairo_set_source(cr, red.get());
    cairo_set_line_width(cr, xHeight * pen);
    cairo_stroke(cr);

    strokes(-xHeight * 0.035, -xHeight * 0.05);  // the shine along each stroke
    setColor(cr, rgb(0xFFFFFF, 0.35));
    cairo_set_line_width(cr, xHeight * pen * 0.22);
    cairo_stroke(cr);
}

}  // namespace sledloop::pictures::title_scene
