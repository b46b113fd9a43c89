/*
 * Thin wrappers over Cairo for the picture generator. Colours and gradients become sources, and
 * ellipses are unit circles drawn under a scale. drawPicture lets a caller's draw function paint
 * straight into an Image's pixels, then turns Cairo's premultiplied pixels back into straight
 * colour. Patterns come back owned, so each is destroyed when its pointer goes.
 */
#include "picturegen/cairo_kit.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace sledloop::pictures::cairo_kit {
namespace {

void addStop(cairo_pattern_t* p, double at, Rgba c) {
    cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, c.a);
}

// Ownership of the raw pattern is taken before any stop is added; stops go in the order listed.
Pattern withStops(cairo_pattern_t* raw, Stops stops) {
    Pattern p(raw, cairo_pattern_destroy);
    for (const auto& [at, c] : stops)
        addStop(p.get(), at, c);
    return p;
}

}  // namespace

void setColor(cairo_t* cr, Rgba c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

Pattern linear(double x0, double y0, double x1, double y1, Stops stops) {
    return withStops(cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

Pattern radial(double cx0, double cy0, double r0, double cx1, double cy1, double r1, Stops stops) {
    return withStops(cairo_pattern_create_radial(cx0, cy0, r0, cx1, cy1, r1), stops);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // Translate and scale turn the unit circle into the ellipse. The path keeps that shape after
    // cairo_restore, which only puts back the old transform. cairo_new_sub_path keeps the arc from
    // being joined to any current point by a line.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
}

void fillEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgba c) {
    ellipsePath(cr, cx, cy, rx, ry);
    setColor(cr, c);
    cairo_fill(cr);
}

void softShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double strength) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // The pattern is set as source while the scale holds, so the fade stretches with the ellipse:
    // full strength at the centre, 70 percent of it at 0.6 of the radius, clear at the rim.
    auto p = radial(0, 0, 0, 0, 0, 1,
                    {{0.0, rgb(0x000000, strength)},
                     {0.6, rgb(0x000000, strength * 0.7)},
                     {1.0, rgb(0x000000, 0.0)}});
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_set_source(cr, p.get());
    cairo_fill(cr);
    cairo_restore(cr);
}

Image drawPicture(const char* what, int width, int height, double scaleX, double scaleY,
                  void (*draw)(cairo_t*)) {
    using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
    using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
    // Cairo draws straight into the picture's pixels: its ARGB32 is our
    // 0xAARRGGBB word, premultiplied, and its stride is exactly a row.
    Image image(width, height);
    // Cairo writes into image.pixels directly, so its rows must lie back to back; a padded stride
    // would shift every row after the first.
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    if (stride != width * 4) throw std::logic_error("unexpected Cairo stride");
    Surface surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                            CAIRO_FORMAT_ARGB32, width, height, stride),
        cairo_surface_destroy);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(std::string("cannot make the ") + what + "'s surface");
    }
    {
        // The context sits in its own block so it is destroyed before the surface is finished; its
        // error status is read while it still exists.
        Context cr(cairo_create(surface.get()), cairo_destroy);
        cairo_scale(cr.get(), scaleX, scaleY);
        draw(cr.get());
        if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS) {
            throw std::runtime_error(std::string("cannot draw the ") + what + ": " +
                                     cairo_status_to_string(cairo_status(cr.get())));
        }
    }
    cairo_surface_finish(surface.get());

    // A picture that covers every pixel with something opaque has nothing
    // premultiplied; undo it anyway should a pixel be left see-through.
    for (Argb& p : image.pixels) {
        const unsigned a = alphaOf(p);
        if (a == 0xFF || a == 0) continue;
        // Rounds c * 255 / a and caps it at 255: for a = 128 and c = 64, (16320 + 64) / 128 = 128.
        // Clear pixels are skipped above, since zero alpha leaves no colour to recover.
        auto un = [a](unsigned c) {
            return static_cast<std::uint8_t>(std::min(255u, (c * 255 + a / 2) / a));
        };
        p = argb(un(redOf(p)), un(greenOf(p)), un(blueOf(p)), static_cast<std::uint8_t>(a));
    }
    return image;
}

}  // namespace sledloop::pictures::cairo_kit
