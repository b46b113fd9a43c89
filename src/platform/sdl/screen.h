// The window's own pixels and what reaches the display. The game's picture
// is composed in its one size, 957 x 651; here it is placed in the window,
// whatever size that has, and only its changed parts are scaled and sent.
#pragma once

#include <optional>

#include "platform/sdl/damage.h"
#include "platform/sdl/placement.h"
#include "platform/sdl/scaling.h"
#include "platform/sdl/sdl_handles.h"

namespace sledloop::sdl {

class Screen {
  public:
    explicit Screen(SDL_Window* window) : window_(window) {}

    // Where the next frame's picture is composed: the window's own pixels
    // when the picture fills the window unscaled, as at 1x, and an offscreen
    // picture otherwise. Null when the window has no pixels to be had. When
    // the window's pixels are new or the picture has moved, all of `damage`
    // is due.
    SDL_Surface* picture(Damage& damage);
    // Sends the damaged parts of the picture to the display, scaled to
    // where the picture lies; a whole frame blackens the margin too.
    void send(const Damage& damage);

    // The event with its mouse position taken from the window's pixels to
    // the game's; other events as they are.
    SDL_Event toGame(const SDL_Event& event) const;

    const Placement& placement() const { return placement_; }
    // The game's picture and the window's pixels as last sent; null before.
    SDL_Surface* shownPicture() const { return unscaled() ? pixels_ : frame_.get(); }
    SDL_Surface* windowPixels() const { return pixels_; }

  private:
    bool unscaled() const { return placement_.unscaled(); }
    bool take(SDL_Surface* pixels);
    void blackenMargin();
    void scale(const Box& part);

    SDL_Window* window_;
    SDL_Surface* pixels_ = nullptr;  // the window's; SDL owns them
    void* pixelData_ = nullptr;      // to tell a new surface made at the same address
    int width_ = 0, height_ = 0;
    Placement placement_;
    SurfacePtr frame_;  // the picture when it is scaled, in the window's pixel format
    Shrinker shrinker_;
};

}  // namespace sledloop::sdl
