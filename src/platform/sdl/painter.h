// Draws Form1 back to front: the drawing surface, the lightweight elements
// in their stacking order, the panel and the palette frames over them, and
// the player's layer over all. It draws the game's picture, in its own 957 x
// 651 pixels, only where it changed; the Screen takes it to the window.
#pragma once

#include <array>

#include "platform/sdl/canvas.h"
#include "platform/sdl/damage.h"
#include "platform/sdl/drawing_surface.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/form_layout.h"
#include "platform/sdl/form_state.h"
#include "platform/sdl/overlay.h"
#include "platform/sdl/picture_set.h"
#include "platform/sdl/sdl_handles.h"

namespace sledloop::sdl {

class Painter {
  public:
    // Throws std::runtime_error when SDL cannot hold the pictures.
    Painter(const PictureSet& pictures, const FontSet& fonts);

    // Draws the damaged parts of the game's picture on `target`.
    void draw(SDL_Surface* target, const FormState& form, const DrawingSurface& surface,
              bool command1Down, const OverlayView& overlay, const Damage& damage);

  private:
    void compose(const FormState& form, const DrawingSurface& surface, bool command1Down,
                 const OverlayView& overlay, const Box& clip);
    void drawLightweights(const FormState& form);

    Canvas canvas_;
    SDL_Surface* target_ = nullptr;  // the picture being drawn
    std::array<SurfacePtr, 3> sprites_;
    SurfacePtr title_;
    std::array<SurfacePtr, kSkillCount> icons_;
    std::array<SDL_Surface*, kSkillCount> iconViews_{};
};

}  // namespace sledloop::sdl
