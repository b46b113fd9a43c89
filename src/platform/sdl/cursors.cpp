/*
 * Chooses and builds mouse pointers: pointerFor maps a hit target to a kind, and Cursors holds one
 * SDL cursor per kind. The reticle and the icon pointer are colour cursors made from pictures,
 * enlarged pixel by pixel for the zoom; the arrow and the I-beam come from the system. setZoom
 * rebuilds the drawn pictures and their cursors and re-applies the shown one, while show calls SDL
 * only when the kind changes.
 */
#include "platform/sdl/cursors.h"

#include <algorithm>

#include "platform/sdl/placement.h"

namespace sledloop::sdl {

namespace {

CursorPtr colorCursor(const PointerPicture& pointer) {
    SurfacePtr surface = surfaceOf(pointer.image);
    // An image that yields no surface gives a null cursor, which show and setZoom then skip.
    return CursorPtr{surface ? SDL_CreateColorCursor(surface.get(), pointer.hotX, pointer.hotY)
                             : nullptr};
}

}  // namespace

PointerKind pointerFor(Hit hit) {
    switch (hit.target) {
        case Target::Surface:
        case Target::Banner:
            return PointerKind::Reticle;
        case Target::Sprite:
            return PointerKind::Icon;
        case Target::PaletteStock:
            // Only the stock of the palette frame whose index equals ROCK gets the I-beam.
            return hit.index == static_cast<int>(ROCK) ? PointerKind::IBeam : PointerKind::Arrow;
        default:
            return PointerKind::Arrow;
    }
}

Picture iconPointerPicture() {
    constexpr int size = 32;
    Picture p(size, size, pictures::kTransparent);
    // Marks a square from lo to hi inclusive: a one-pixel black edge, and white inside when `fill`
    // is set.
    auto square = [&p](int lo, int hi, bool fill) {
        for (int y = lo; y <= hi; ++y) {
            for (int x = lo; x <= hi; ++x) {
                const bool edge = x == lo || x == hi || y == lo || y == hi;
                if (edge)
                    p.pixels[y * size + x] = 0xFF000000;
                else if (fill)
                    p.pixels[y * size + x] = 0xFFFFFFFF;
            }
        }
    };
    // Black outlines on white, so the pointer shows on any ground.
    square(8, 23, true);
    // Only an edge, so a black outline lies inside the white and the white within it stays.
    square(12, 19, false);
    return p;
}

PointerPicture enlarged(const PointerPicture& pointer, int zoom) {
    const Picture& from = pointer.image;
    PointerPicture big{Picture(from.width * zoom, from.height * zoom),
                       pointer.hotX * zoom + zoom / 2, pointer.hotY * zoom + zoom / 2};
    for (int y = 0; y < big.image.height; ++y)
        for (int x = 0; x < big.image.width; ++x)
            big.image.at(x, y) = from.at(x / zoom, y / zoom);
    return big;
}

Cursors::Cursors(const PictureSet& pictures)
    : pictures_{{pictures.reticle(), {iconPointerPicture(), 16, 16}}}, drawn_(pictures_) {
    makeDrawn();
    cursors_[static_cast<int>(PointerKind::Arrow)] =
        CursorPtr{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)};
    cursors_[static_cast<int>(PointerKind::IBeam)] =
        CursorPtr{SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_IBEAM)};
}

void Cursors::makeDrawn() {
    for (const PointerKind kind : {PointerKind::Reticle, PointerKind::Icon}) {
        const int k = static_cast<int>(kind);
        cursors_[k] = colorCursor(drawn_[k]);
    }
}

const PointerPicture* Cursors::picture(PointerKind kind) const {
    const int k = static_cast<int>(kind);
    // Only Reticle and Icon, the first two kinds, have drawn pictures.
    return k < static_cast<int>(drawn_.size()) ? &drawn_[k] : nullptr;
}

void Cursors::setZoom(int zoom) {
    // The zoom is clamped to 1 through kMaxZoom; an unchanged zoom rebuilds nothing.
    zoom = std::clamp(zoom, 1, kMaxZoom);
    if (zoom == zoom_) return;
    zoom_ = zoom;
    for (std::size_t k = 0; k < drawn_.size(); ++k)
        drawn_[k] = zoom == 1 ? pictures_[k] : enlarged(pictures_[k], zoom);
    // The one shown is let go with the old pictures: show the new one first.
    std::array<CursorPtr, 2> old{std::move(cursors_[0]), std::move(cursors_[1])};
    makeDrawn();
    // Only when a pointer has been shown and it is one of the drawn kinds: the platform's cursors
    // were not replaced.
    if (any_ && picture(shown_)) {
        if (SDL_Cursor* cursor = cursors_[static_cast<int>(shown_)].get()) SDL_SetCursor(cursor);
    }
}

void Cursors::show(PointerKind kind) {
    // any_ makes the first call set a cursor even for Arrow, which is already shown_'s starting
    // value.
    if (any_ && kind == shown_) return;
    shown_ = kind;
    any_ = true;
    // A driver without pointers (offscreen) gives none: the choice is still kept.
    if (SDL_Cursor* cursor = cursors_[static_cast<int>(kind)].get()) SDL_SetCursor(cursor);
}

}  // namespace sledloop::sdl
