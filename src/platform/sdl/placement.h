// Where the game's picture lies in a window of any size. The game keeps its
// one size, 957 x 651; the window shows it enlarged by a whole zoom (every
// pixel a sharp square), centred, black around it, or, in a window too small
// even for 1x, shrunk to fit so that all of it stays in sight.
#pragma once

#include <algorithm>

#include "platform/sdl/form_layout.h"

namespace sledloop::sdl {

// The zooms a player can have; the settings file keeps the same range.
inline constexpr int kMaxZoom = 16;

// The largest whole zoom at which the game fits in w x h; 0 when not even 1x does.
constexpr int largestZoomWithin(int w, int h) {
    if (w <= 0 || h <= 0) return 0;
    return std::min({w / kClient.w, h / kClient.h, kMaxZoom});
}

struct Placement {
    Box box{0, 0, kClient.w, kClient.h};  // the picture's place in the window
    int zoom = 1;                         // 0: shrunk to `box`

    // The picture placed in a window of w x h pixels.
    static constexpr Placement within(int w, int h) {
        const int zoom = largestZoomWithin(w, h);
        if (zoom > 0) {
            const int bw = kClient.w * zoom, bh = kClient.h * zoom;
            return {{(w - bw) / 2, (h - bh) / 2, bw, bh}, zoom};
        }
        // Shrunk to the width or to the height, whichever is tighter, never
        // to nothing.
        int bw = std::max(w, 1), bh = std::max(h, 1);
        if (static_cast<long long>(bw) * kClient.h < static_cast<long long>(bh) * kClient.w)
            bh = std::max(1, static_cast<int>(static_cast<long long>(bw) * kClient.h / kClient.w));
        else
            bw = std::max(1, static_cast<int>(static_cast<long long>(bh) * kClient.w / kClient.h));
        return {{(w - bw) / 2, (h - bh) / 2, bw, bh}, 0};
    }

    // The game's own 957 x 651 picture straight in a window of that size.
    constexpr bool unscaled() const { return zoom == 1 && box.x == 0 && box.y == 0; }

    // The game pixel under window pixel (x, y). Outside the picture (the
    // black margin, or off the window) it lies outside the game's client
    // area too, so that it reaches no control.
    constexpr void toGame(int& x, int& y) const {
        x = gameCoordinate(x - box.x, kClient.w, box.w);
        y = gameCoordinate(y - box.y, kClient.h, box.h);
    }

    // The window pixels that show any of the game's box.
    constexpr Box toWindow(const Box& game) const {
        if (zoom > 0)
            return {box.x + game.x * zoom, box.y + game.y * zoom, game.w * zoom, game.h * zoom};
        const int x0 = shrunkFloor(game.x, box.w, kClient.w);
        const int y0 = shrunkFloor(game.y, box.h, kClient.h);
        const int x1 = shrunkCeil(game.x + game.w, box.w, kClient.w);
        const int y1 = shrunkCeil(game.y + game.h, box.h, kClient.h);
        return {box.x + x0, box.y + y0, x1 - x0, y1 - y0};
    }

    friend constexpr bool operator==(const Placement& a, const Placement& b) {
        return a.zoom == b.zoom && a.box.x == b.box.x && a.box.y == b.box.y && a.box.w == b.box.w &&
               a.box.h == b.box.h;
    }

  private:
    // Rounds towards minus infinity, so that the pixels left of or above the
    // picture map outside it.
    static constexpr int gameCoordinate(int offset, int game, int shown) {
        const long long scaled = static_cast<long long>(offset) * game;
        const long long q = scaled / shown;
        return static_cast<int>(scaled % shown < 0 ? q - 1 : q);
    }
    static constexpr int shrunkFloor(int v, int shown, int game) {
        return static_cast<int>(static_cast<long long>(v) * shown / game);
    }
    static constexpr int shrunkCeil(int v, int shown, int game) {
        return static_cast<int>((static_cast<long long>(v) * shown + game - 1) / game);
    }
};

}  // namespace sledloop::sdl
