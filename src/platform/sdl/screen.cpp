#include "platform/sdl/screen.h"

#include <array>

namespace sledloop::sdl {

namespace {

SDL_Rect rect(const Box& b) {
    return {b.x, b.y, b.w, b.h};
}

}  // namespace

// Takes the window's pixels as SDL has them now; true when they are not the
// ones drawn last. After a change of size SDL makes them anew.
bool Screen::take(SDL_Surface* pixels) {
    const bool same = pixels == pixels_ && pixels &&
                      (pixels->pixels == pixelData_ && pixels->w == width_ && pixels->h == height_);
    if (same) return false;
    pixels_ = pixels;
    pixelData_ = pixels ? pixels->pixels : nullptr;
    width_ = pixels ? pixels->w : 0;
    height_ = pixels ? pixels->h : 0;
    if (!pixels) return true;
    placement_ = Placement::within(width_, height_);
    if (placement_.zoom == 0) shrinker_.setBox(placement_);
    if (unscaled()) {
        frame_.reset();  // 1x keeps no second picture
    } else if (!frame_ || frame_->format->format != pixels->format->format) {
        frame_.reset(SDL_CreateRGBSurfaceWithFormat(
            0, kClient.w, kClient.h, pixels->format->BitsPerPixel, pixels->format->format));
    }
    return true;
}

SDL_Surface* Screen::picture(Damage& damage) {
    if (take(SDL_GetWindowSurface(window_))) damage.addAll();
    if (!pixels_) return nullptr;
    if (unscaled()) return pixels_;
    if (!frame_) return nullptr;  // out of memory: the next frame tries again
    return frame_.get();
}

void Screen::blackenMargin() {
    const Box& b = placement_.box;
    const Uint32 black = SDL_MapRGB(pixels_->format, 0, 0, 0);
    const std::array<SDL_Rect, 4> margin{{
        {0, 0, width_, b.y},
        {0, b.y + b.h, width_, height_ - b.y - b.h},
        {0, b.y, b.x, b.h},
        {b.x + b.w, b.y, width_ - b.x - b.w, b.h},
    }};
    for (const SDL_Rect& r : margin)
        if (r.w > 0 && r.h > 0) SDL_FillRect(pixels_, &r, black);
}

void Screen::scale(const Box& part) {
    if (placement_.zoom > 0)
        enlarge(*frame_, part, *pixels_, placement_);
    else
        shrinker_.shrink(*frame_, part, *pixels_);
}

void Screen::send(const Damage& damage) {
    if (!pixels_) return;
    if (unscaled()) {
        if (damage.all()) {
            SDL_UpdateWindowSurface(window_);
            return;
        }
        std::array<SDL_Rect, Damage::kMaxBoxes> rects;
        int count = 0;
        for (const Box& box : damage.boxes())
            rects[count++] = rect(box);
        SDL_UpdateWindowSurfaceRects(window_, rects.data(), count);
        return;
    }
    if (!frame_) return;
    if (damage.all()) {
        blackenMargin();
        scale(kClient);
        SDL_UpdateWindowSurface(window_);
        return;
    }
    // Every part sent lies inside the window's pixels as they are now: a
    // part off the window is what a display server refuses.
    const Box window{0, 0, width_, height_};
    std::array<SDL_Rect, Damage::kMaxBoxes> rects;
    int count = 0;
    for (const Box& box : damage.boxes()) {
        scale(box);
        const Box shown = intersection(placement_.toWindow(box), window);
        if (shown.w > 0 && shown.h > 0) rects[count++] = rect(shown);
    }
    if (count > 0) SDL_UpdateWindowSurfaceRects(window_, rects.data(), count);
}

SDL_Event Screen::toGame(const SDL_Event& event) const {
    SDL_Event mapped = event;
    // The window's size now, not as last drawn: the mouse may come before
    // the next frame does.
    int w = 0, h = 0;
    switch (event.type) {
        case SDL_MOUSEMOTION:
            SDL_GetWindowSizeInPixels(window_, &w, &h);
            Placement::within(w, h).toGame(mapped.motion.x, mapped.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            SDL_GetWindowSizeInPixels(window_, &w, &h);
            Placement::within(w, h).toGame(mapped.button.x, mapped.button.y);
            break;
        default:
            break;
    }
    return mapped;
}

}  // namespace sledloop::sdl
