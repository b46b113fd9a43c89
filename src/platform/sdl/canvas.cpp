/*
 * Draws through SDL surfaces, testing each shape against the stored clip box before asking SDL to
 * fill or blit. begin sets both the stored clip and SDL's clip rectangle, so it must come before
 * any drawing. text narrows SDL's clip to the shown part of its box and puts the stored clip back
 * afterwards. Lines and frames reduce to filled rectangles, and texts go through the per-slot
 * cache in rendered.
 */
#include "platform/sdl/canvas.h"

#include <algorithm>
#include <cstdlib>

#include "platform/sdl/damage.h"

namespace sledloop::sdl {
namespace {

SDL_Rect rect(const Box& b) {
    return {b.x, b.y, b.w, b.h};
}

}  // namespace

void Canvas::begin(SDL_Surface* target, const Box& clip) {
    target_ = target;
    clip_ = clip;
    const SDL_Rect r = rect(clip);
    SDL_SetClipRect(target_, &r);
}

void Canvas::fill(const Box& box, Rgb color) {
    if (!overlaps(box, clip_)) return;
    const SDL_Rect r = rect(box);
    SDL_FillRect(target_, &r, SDL_MapRGB(target_->format, color.r, color.g, color.b));
}

// Lines are one pixel wide and take in both ends.
void Canvas::line(int x1, int y1, int x2, int y2, Rgb color) {
    // Example: (3,5) to (7,5) fills the box at x 3, y 5, width 5, height 1.
    fill({std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1}, color);
}

void Canvas::outline(const Box& b, Rgb color) {
    const int right = b.x + b.w - 1;
    const int bottom = b.y + b.h - 1;
    line(b.x, b.y, right, b.y, color);
    line(right, b.y, right, bottom, color);
    line(right, bottom, b.x, bottom, color);
    line(b.x, bottom, b.x, b.y, color);
}

// The top and left edges stop one pixel short, so the bottom-right colour owns the top-right and
// bottom-left corners.
void Canvas::bevel(const Box& b, Rgb topLeft, Rgb bottomRight) {
    const int right = b.x + b.w - 1;
    const int bottom = b.y + b.h - 1;
    line(b.x, b.y, right - 1, b.y, topLeft);
    line(b.x, b.y, b.x, bottom - 1, topLeft);
    line(b.x, bottom, right, bottom, bottomRight);
    line(right, b.y, right, bottom, bottomRight);
}

void Canvas::copy(SDL_Surface* picture, const Box& at) {
    if (!overlaps(at, clip_)) return;
    SDL_Rect r = rect(at);
    SDL_BlitSurface(picture, nullptr, target_, &r);
}

// Source and destination are the same rectangle, so `whole` must be laid out like the window; the
// destination is a separate copy because the blit may rewrite it.
void Canvas::copyUnderClip(SDL_Surface* whole) {
    SDL_Rect from = rect(clip_);
    SDL_Rect to = from;
    SDL_BlitSurface(whole, &from, target_, &to);
}

const Canvas::Text& Canvas::rendered(int slot, FontRole role, Rgb color, const std::string& value) {
    Text& cached = texts_[slot];
    // Only the string is compared: role and colour do not enter the match.
    if (cached.surface && cached.text == value) return cached;
    // Reset first, so an empty or failed rendering leaves the slot without a surface and the next
    // call tries again.
    cached = Text{value, nullptr, 0, 0};
    if (value.empty()) return cached;
    cached.surface.reset(TTF_RenderUTF8_Blended(fonts_.get(role), value.c_str(),
                                                SDL_Color{color.r, color.g, color.b, 0xFF}));
    if (!cached.surface) return cached;  // nothing to show is better than stopping the game
    cached.w = cached.surface->w;
    cached.h = cached.surface->h;
    return cached;
}

void Canvas::text(int slot, FontRole role, Rgb color, const std::string& value, const Box& box,
                  Align align) {
    // Nothing is rendered when the box lies outside the clip, so texts off the drawn part cost no
    // font work.
    const Box shown = intersection(box, clip_);
    if (shown.w == 0 || shown.h == 0) return;
    const Text& t = rendered(slot, role, color, value);
    if (!t.surface) return;
    int x = box.x;
    // Example: box width 100 and text width 40 centre at box.x + 30; a text wider than its box
    // starts left of it and is cut by the narrowed clip.
    if (align == Align::Center) x = box.x + (box.w - t.w) / 2;
    if (align == Align::Right) x = box.x + box.w - t.w;
    const SDL_Rect within = rect(shown);
    SDL_Rect at{x, box.y, t.w, t.h};
    SDL_SetClipRect(target_, &within);
    SDL_BlitSurface(t.surface.get(), nullptr, target_, &at);
    const SDL_Rect back = rect(clip_);
    SDL_SetClipRect(target_, &back);
}

}  // namespace sledloop::sdl
