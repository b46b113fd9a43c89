// The player's layer over the field: the pause, fast-forward and replay signs, the
// stage choice line and the help. It is drawn over the composed frame, never
// onto the game's drawing surface, so that hiding it shows what was there.
#pragma once

#include <array>
#include <string>

#include "platform/player/overlay_view.h"
#include "platform/sdl/canvas.h"

namespace sledloop::sdl {

using player::OverlayView;

// Between the top two floors, where the banner stands at rest.
inline constexpr Box kPausedSign{354, 190, 249, 44};
inline constexpr Box kFastSign{864, 6, 87, 24};
inline constexpr Box kReplaySign{771, 6, 87, 24};
inline constexpr Box kStageLine{228, 440, 501, 30};
inline constexpr Box kHelp{72, 12, 813, 456};

// The boxes where `a` and `b` differ, for the window to draw anew.
template <typename Add>
void overlayChanges(const OverlayView& a, const OverlayView& b, Add add) {
    if (a.paused != b.paused) add(kPausedSign);
    if (a.fastForward != b.fastForward) add(kFastSign);
    if (a.replay != b.replay) add(kReplaySign);
    if (a.help != b.help) {
        add(kHelp);
        add(kStageLine);  // hidden under the help, and a little longer
    }
    if (a.stageLine != b.stageLine) add(kStageLine);
}

// Draws what `view` shows within the canvas's clip; `icons` are the
// palette's pictures, BRIDGE to DIG.
void drawOverlay(Canvas& canvas, const OverlayView& view,
                 const std::array<SDL_Surface*, kSkillCount>& icons);

}  // namespace sledloop::sdl
