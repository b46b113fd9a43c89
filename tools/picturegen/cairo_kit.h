// A small kit over Cairo for the pictures drawn rather than set pixel by
// pixel: colours, gradients, ellipses and soft shadows, and a picture drawn
// by Cairo straight into an Image's pixels.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <utility>

#include "pictures/pictures.h"

namespace sledloop::pictures::cairo_kit {

inline constexpr double kPi = std::numbers::pi;

struct Rgba {
    double r, g, b, a = 1.0;
};

constexpr Rgba rgb(std::uint32_t hex, double a = 1.0) {
    return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0, a};
}

using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;
using Stops = std::initializer_list<std::pair<double, Rgba>>;

void setColor(cairo_t* cr, Rgba c);
Pattern linear(double x0, double y0, double x1, double y1, Stops stops);
Pattern radial(double cx0, double cy0, double r0, double cx1, double cy1, double r1, Stops stops);

// Adds an ellipse to the path as a sub-path of its own.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void fillEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgba c);
// A soft shadow on the "table": an ellipse that fades out at its rim.
void softShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double strength);

// A width x height picture that `draw` paints, its units stretched by
// (scaleX, scaleY) onto the pixels. Throws std::runtime_error, naming `what`,
// when Cairo cannot make the surface or fails while drawing.
Image drawPicture(const char* what, int width, int height, double scaleX, double scaleY,
                  void (*draw)(cairo_t*));

}  // namespace sledloop::pictures::cairo_kit
