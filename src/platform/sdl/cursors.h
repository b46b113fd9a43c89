// The mouse pointer shown over each kind of control.
#pragma once

#include <array>
#include <cstdint>

#include "platform/sdl/hit_test.h"
#include "platform/sdl/picture_set.h"
#include "platform/sdl/sdl_handles.h"

namespace sledloop::sdl {

enum class PointerKind : std::uint8_t { Reticle, Icon, Arrow, IBeam };
inline constexpr int kPointerKindCount = 4;

PointerKind pointerFor(Hit hit);

// The icon pointer: a small square within a square, on transparency.
Picture iconPointerPicture();

// A pointer picture `zoom` times as large, each pixel a square; its hot
// spot in the middle of the square of the old one.
PointerPicture enlarged(const PointerPicture& pointer, int zoom);

class Cursors {
  public:
    explicit Cursors(const PictureSet& pictures);
    // Shows the pointer of `kind` unless it already shows.
    void show(PointerKind kind);
    PointerKind shown() const { return shown_; }

    // The game's own pointers (the reticle, the icon pointer) at the size of
    // the game's pixels on the screen; the platform's keep their own size.
    void setZoom(int zoom);
    int zoom() const { return zoom_; }
    // The picture of one of the game's own pointers as made for the zoom;
    // null for the platform's.
    const PointerPicture* picture(PointerKind kind) const;

  private:
    void makeDrawn();

    std::array<PointerPicture, 2> pictures_;  // Reticle and Icon at 1x
    std::array<PointerPicture, 2> drawn_;     // the same at the zoom
    int zoom_ = 1;
    std::array<CursorPtr, kPointerKindCount> cursors_;
    PointerKind shown_ = PointerKind::Arrow;
    bool any_ = false;
};

}  // namespace sledloop::sdl
