// The two cakes of the title's still life, each a slice on a plate.
#include <cmath>

#include "picturegen/cairo_kit.h"
#include "picturegen/title_scene.h"

namespace sledloop::pictures::title_scene {
namespace {

using namespace cairo_kit;

// A round plate seen from above at a slant, its well a little darker.
void plate(cairo_t* cr, double cx, double cy, double rx, double ry) {
    softShadow(cr, cx + rx * 0.12, cy + ry * 0.45, rx * 1.12, ry * 1.25, 0.55);
    // Its edge, seen below the rim.
    fillEllipse(cr, cx, cy + ry * 0.16, rx, ry, rgb(0x9A9E9A));
    ellipsePath(cr, cx, cy, rx, ry);
    auto rim = linear(cx - rx, cy - ry, cx + rx * 0.6, cy + ry,
                      {{0.0, rgb(0xFFFFFF)}, {0.55, rgb(0xEDEEEA)}, {1.0, rgb(0xBFC3BE)}});
    cairo_set_source(cr, rim.get());
    cairo_fill(cr);
    ellipsePath(cr, cx, cy + ry * 0.05, rx * 0.7, ry * 0.66);
    auto well = linear(cx - rx * 0.7, cy - ry, cx + rx * 0.7, cy + ry,
                       {{0.0, rgb(0xD8DAD5)}, {0.5, rgb(0xF2F3EF)}, {1.0, rgb(0xFDFDFB)}});
    cairo_set_source(cr, well.get());
    cairo_fill_preserve(cr);
    setColor(cr, rgb(0xB4B8B2, 0.8));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// The three corners of a cake slice's top and how deep it is: the tip points
// at the viewer's left, the cut face looks at the viewer, the round back of
// the cake is at the right.
struct Slice {
    double tipX, tipY;    // the point of the wedge, on top
    double backX, backY;  // the far corner of the top, at the back
    double endX, endY;    // the near corner at the round end
    double height;
};

void sliceTopPath(cairo_t* cr, const Slice& s) {
    cairo_move_to(cr, s.tipX, s.tipY);
    cairo_line_to(cr, s.backX, s.backY);
    // The round back of the cake, bulging away from the tip.
    cairo_curve_to(cr, s.backX + 30, s.backY + 2, s.endX + 12, s.endY - 18, s.endX, s.endY);
    cairo_close_path(cr);
}

void sliceFacePath(cairo_t* cr, const Slice& s) {
    cairo_move_to(cr, s.tipX, s.tipY);
    cairo_line_to(cr, s.endX, s.endY);
    cairo_line_to(cr, s.endX, s.endY + s.height);
    cairo_line_to(cr, s.tipX, s.tipY + s.height);
    cairo_close_path(cr);
}

// The round back of the cake, between the top's curve and the same curve a
// cake's height lower; the cut face and the top, painted after it, leave only
// the bulge at the right showing.
void sliceEndPath(cairo_t* cr, const Slice& s) {
    const double h = s.height;
    cairo_move_to(cr, s.backX, s.backY);
    cairo_curve_to(cr, s.backX + 30, s.backY + 2, s.endX + 12, s.endY - 18, s.endX, s.endY);
    cairo_line_to(cr, s.endX, s.endY + h);
    cairo_curve_to(cr, s.endX + 12, s.endY - 18 + h, s.backX + 30, s.backY + 2 + h, s.backX,
                   s.backY + h);
    cairo_close_path(cr);
}

// A band of the cut face between two fractions of its height.
void faceBand(cairo_t* cr, const Slice& s, double from, double to, Rgba c) {
    cairo_save(cr);
    sliceFacePath(cr, s);
    cairo_clip(cr);
    const double h = s.height;
    cairo_move_to(cr, s.tipX - 2, s.tipY + h * from);
    cairo_line_to(cr, s.endX + 2, s.endY + h * from);
    cairo_line_to(cr, s.endX + 2, s.endY + h * to);
    cairo_line_to(cr, s.tipX - 2, s.tipY + h * to);
    cairo_close_path(cr);
    setColor(cr, c);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Light falls from the upper left: the cut face gets a soft darkening towards the tip.
void faceShade(cairo_t* cr, const Slice& s, double strength) {
    sliceFacePath(cr, s);
    auto shade =
        linear(s.tipX, 0, s.endX, 0, {{0.0, rgb(0x000000, strength)}, {1.0, rgb(0x000000, 0.0)}});
    cairo_set_source(cr, shade.get());
    cairo_fill(cr);
}

void strawberry(cairo_t* cr, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size, size);
    // Heart-like body, point down.
    cairo_move_to(cr, 0, 1.0);
    cairo_curve_to(cr, -0.55, 0.6, -0.85, 0.0, -0.6, -0.45);
    cairo_curve_to(cr, -0.4, -0.75, 0.4, -0.75, 0.6, -0.45);
    cairo_curve_to(cr, 0.85, 0.0, 0.55, 0.6, 0, 1.0);
    cairo_close_path(cr);
    auto berry = radial(-0.25, -0.3, 0.05, 0, 0, 1.1,
                        {{0.0, rgb(0xFF8A80)}, {0.3, rgb(0xE8202A)}, {1.0, rgb(0x8A0A12)}});
    cairo_set_source(cr, berry.get());
    cairo_fill(cr);
    // Seeds.
    for (int i = 0; i < 14; ++i) {
        const double a = i * 2.399963, r = 0.18 + 0.5 * std::fmod(i * 0.37, 1.0);
        const double x = r * std::cos(a) * 0.9, y = 0.1 + r * std::sin(a) * 0.9;
        ellipsePath(cr, x, y, 0.035, 0.05);
        setColor(cr, rgb(0xF6E27A));
        cairo_fill(cr);
    }
    // Leaves.
    for (int i = -2; i <= 2; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 0, -0.6);
        cairo_rotate(cr, i * 0.55);
        ellipsePath(cr, 0, -0.16, 0.11, 0.24);
        setColor(cr, rgb(i % 2 == 0 ? 0x3E9A2C : 0x2C7A20));
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

}  // namespace

void chocolateCake(cairo_t* cr) {
    plate(cr, 760, 392, 150, 48);
    const Slice s{660, 352, 790, 318, 850, 356, 62};
    softShadow(cr, 775, 408, 100, 18, 0.5);

    // The round back, then the cut face with its layers, then the glazed top.
    sliceEndPath(cr, s);
    auto end = linear(s.endX, 0, s.backX + 30, 0, {{0.0, rgb(0x3A1E10)}, {1.0, rgb(0x1E0E06)}});
    cairo_set_source(cr, end.get());
    cairo_fill(cr);

    faceBand(cr, s, 0.00, 1.00, rgb(0x5A3220));  // sponge
    faceBand(cr, s, 0.00, 0.13, rgb(0x24100A));  // glaze
    faceBand(cr, s, 0.36, 0.46, rgb(0x2E160C));  // ganache
    faceBand(cr, s, 0.70, 0.80, rgb(0x2E160C));
    faceBand(cr, s, 0.93, 1.00, rgb(0x47271A));  // the crumb darker at the foot
    // Crumbs: small lighter pores in the sponge.
    cairo_save(cr);
    sliceFacePath(cr, s);
    cairo_clip(cr);
    setColor(cr, rgb(0x7A4A30, 0.6));
    for (int i = 0; i < 60; ++i) {
        const double u = std::fmod(i * 0.618034, 1.0), v = std::fmod(i * 0.414214 + 0.13, 1.0);
        const double band = (i % 2 == 0) ? 0.17 + v * 0.17 : 0.5 + v * 0.17;
        const double x = s.tipX + (s.endX - s.tipX) * (0.08 + u * 0.9);
        const double y = s.tipY + (s.endY - s.tipY) * (0.08 + u * 0.9) + s.height * band;
        fillEllipse(cr, x, y, 1.6, 1.1, rgb(0x7A4A30, 0.55));
    }
    cairo_restore(cr);
    faceShade(cr, s, 0.35);

    sliceTopPath(cr, s);
    auto top = linear(s.tipX, s.backY, s.endX, s.endY,
                      {{0.0, rgb(0x2A140A)}, {0.5, rgb(0x3C1E10)}, {1.0, rgb(0x1C0C06)}});
    cairo_set_source(cr, top.get());
    cairo_fill(cr);
    // The glaze's shine.
    cairo_move_to(cr, 700, 343);
    cairo_curve_to(cr, 730, 334, 760, 330, 792, 330);
    setColor(cr, rgb(0xFFFFFF, 0.35));
    cairo_set_line_width(cr, 3.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // Chocolate curls on top.
    for (int i = 0; i < 3; ++i) {
        const double x = 770 + i * 16, y = 334 + i * 4;
        cairo_move_to(cr, x - 8, y + 2);
        cairo_curve_to(cr, x - 4, y - 8, x + 8, y - 8, x + 8, y);
        setColor(cr, rgb(0x6B3A1E));
        cairo_set_line_width(cr, 4.0);
        cairo_stroke(cr);
    }

    // The spoon lying on the plate in front of the slice.
    cairo_save(cr);
    cairo_translate(cr, 740, 424);
    cairo_rotate(cr, -0.16);
    softShadow(cr, 8, 9, 92, 8, 0.35);
    auto steel =
        linear(0, -8, 0, 8, {{0.0, rgb(0xF4F6F8)}, {0.45, rgb(0xB8BEC6)}, {1.0, rgb(0x6E747C)}});
    // Handle: a narrow bar that widens to its end.
    cairo_move_to(cr, -20, -2.5);
    cairo_curve_to(cr, 20, -3.5, 50, -6, 80, -6);
    cairo_curve_to(cr, 90, -6, 90, 5, 80, 5);
    cairo_curve_to(cr, 50, 5, 20, 2.5, -20, 2.5);
    cairo_close_path(cr);
    cairo_set_source(cr, steel.get());
    cairo_fill(cr);
    // Bowl.
    ellipsePath(cr, -44, 0, 28, 11);
    auto bowl = radial(-52, -4, 2, -44, 0, 30,
                       {{0.0, rgb(0xFFFFFF)}, {0.4, rgb(0xC8CED4)}, {1.0, rgb(0x5E646C)}});
    cairo_set_source(cr, bowl.get());
    cairo_fill(cr);
    ellipsePath(cr, -44, 0, 22, 7.5);
    setColor(cr, rgb(0x868C94, 0.6));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void shortcake(cairo_t* cr) {
    plate(cr, 215, 396, 150, 48);
    const Slice s{118, 356, 250, 320, 310, 360, 66};
    softShadow(cr, 230, 412, 100, 18, 0.45);

    sliceEndPath(cr, s);
    auto end = linear(s.endX, 0, s.backX + 30, 0, {{0.0, rgb(0xF4EEE4)}, {1.0, rgb(0xCFC8BC)}});
    cairo_set_source(cr, end.get());
    cairo_fill(cr);

    faceBand(cr, s, 0.00, 1.00, rgb(0xF2CF78));  // sponge
    faceBand(cr, s, 0.00, 0.16, rgb(0xFBF7EF));  // cream on top
    faceBand(cr, s, 0.42, 0.56, rgb(0xFBF7EF));  // cream filling
    faceBand(cr, s, 0.93, 1.00, rgb(0xD9A850));  // browned base
    // Strawberry slices in the filling.
    cairo_save(cr);
    sliceFacePath(cr, s);
    cairo_clip(cr);
    for (int i = 0; i < 5; ++i) {
        const double u = 0.14 + i * 0.19;
        const double x = s.tipX + (s.endX - s.tipX) * u;
        const double y = s.tipY + (s.endY - s.tipY) * u + s.height * 0.49;
        ellipsePath(cr, x, y, 9.5, 4.6);
        auto cut = radial(x, y, 1, x, y, 10,
                          {{0.0, rgb(0xFFB0A8)}, {0.5, rgb(0xF04050)}, {1.0, rgb(0xC0101E)}});
        cairo_set_source(cr, cut.get());
        cairo_fill(cr);
    }
    cairo_restore(cr);
    faceShade(cr, s, 0.22);

    sliceTopPath(cr, s);
    auto top = linear(s.tipX, s.backY, s.endX, s.endY,
                      {{0.0, rgb(0xFFFFFF)}, {0.6, rgb(0xF6F2EA)}, {1.0, rgb(0xDCD6CC)}});
    cairo_set_source(cr, top.get());
    cairo_fill(cr);
    // A swirl of cream at the back, and the strawberry on it.
    for (int i = 0; i < 3; ++i) {
        fillEllipse(cr, 262, 330 - i * 7, 24 - i * 6, 9 - i * 2, rgb(i % 2 ? 0xF0EAE0 : 0xFFFFFF));
    }
    strawberry(cr, 258, 300, 24);
}

}  // namespace sledloop::pictures::title_scene
