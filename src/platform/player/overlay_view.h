// What the player's layer shows over the game's picture, as plain values
// that the player's game keeps and a front end draws.
#pragma once

#include <string>

namespace sledloop::player {

// What the player's layer shows over the game's picture.
struct OverlayView {
    bool paused = false;
    bool fastForward = false;
    bool help = false;
    bool replay = false;    // a best clear is being watched
    std::string stageLine;  // empty: not shown

    friend bool operator==(const OverlayView&, const OverlayView&) = default;
};

}  // namespace sledloop::player
