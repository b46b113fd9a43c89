// The game's picture copied into the window's pixels at another size:
// enlarged by a whole zoom, each pixel a sharp square, or shrunk smoothly,
// each window pixel the average of the game pixels it covers. Both work on
// one part at a time, so that only what changed is scaled.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/sdl/placement.h"
#include "platform/sdl/sdl_handles.h"

namespace sledloop::sdl {

// Copies the game's `part` of `from` into `to` at `placement`, enlarged by
// its zoom. Both surfaces have the same pixel format; what would fall off
// `to` is left out.
void enlarge(const SDL_Surface& from, const Box& part, SDL_Surface& to, const Placement& placement);

// Shrinks the game's picture into a smaller box. The share each game pixel
// has in each window pixel is worked out once, when the box is set.
class Shrinker {
  public:
    // For `placement.box`; allocates, so only when the window's size changes.
    void setBox(const Placement& placement);
    // Draws the window pixels of `to` (inside the box) that show any of the
    // game's `part`. Same pixel format on both sides; averaged per byte for
    // 3 and 4 bytes a pixel, the nearest pixel otherwise.
    void shrink(const SDL_Surface& from, const Box& part, SDL_Surface& to) const;

  private:
    // The game pixels under one window column (or row): from `first`, with
    // the weights at `weights[at] ..`, which add up to the game's width
    // (or height).
    struct Span {
        int first = 0;
        int count = 0;
        int at = 0;
    };
    static void spans(int shown, int game, std::vector<Span>& out, std::vector<std::uint16_t>& w);

    Placement placement_;
    std::vector<Span> columns_, rows_;
    std::vector<std::uint16_t> columnWeights_, rowWeights_;
};

}  // namespace sledloop::sdl
