// Draws Form1 back to front: the drawing surface, the lightweight elements
// in their stacking order, then the panel and the palette frames over them.
// It draws straight into the window's own pixels, and only where the screen
// changed; only those parts are sent to the display.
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
    Painter(SDL_Window* window, const PictureSet& pictures, const FontSet& fonts);

    // Draws the damaged parts of the frame, the player's layer over them,
    // and sends them to the display.
    void present(const FormState& form, const DrawingSurface& surface, bool command1Down,
                 const OverlayView& overlay, const Damage& damage);
    // The window's pixels as last presented; null when the window has none.
    SDL_Surface* frame() const { return target_; }

  private:
    void compose(const FormState& form, const DrawingSurface& surface, bool command1Down,
                 const OverlayView& overlay, const Box& clip);
    void drawLightweights(const FormState& form);

    SDL_Window* window_;
    Canvas canvas_;
    SDL_Surface* target_ = nullptr;  // the window's pixels; SDL owns them
    std::array<SurfacePtr, 3> sprites_;
    SurfacePtr title_;
    std::array<SurfacePtr, kSkillCount> icons_;
    std::array<SDL_Surface*, kSkillCount> iconViews_{};
};

}  // namespace sledloop::sdl
