// The pieces of the title picture's still life and its lettering, laid out
// in the units of the box the picture is shown in (959 x 478).
#pragma once

#include <cairo.h>

namespace sledloop::pictures::title_scene {

// Each draws itself and its shadow; paint them back to front.
void colaGlass(cairo_t* cr);
void teaCup(cairo_t* cr);
void shortcake(cairo_t* cr);
void chocolateCake(cairo_t* cr);

// "sledloop" in red pen strokes, its baseline at `baseline`.
void lettering(cairo_t* cr, double x, double baseline, double xHeight);

}  // namespace sledloop::pictures::title_scene
