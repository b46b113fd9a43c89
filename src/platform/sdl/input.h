// Turns SDL's mouse, keyboard and window events into the window's events,
// the way a desktop window delivers them: only to the front-most control,
// with the mouse captured by the control it was pressed on.
#pragma once

#include <cstdint>
#include <optional>

#include "game/event.h"
#include "platform/player/player_input.h"
#include "platform/sdl/cursors.h"
#include "platform/sdl/form_state.h"
#include "platform/sdl/hit_test.h"
#include "platform/sdl/sdl_handles.h"

namespace sledloop::sdl {

enum class Outcome : std::uint8_t { Nothing, Redraw, Close };

// What one SDL event comes to: the window's own outcome, and what the
// player did, if anything.
struct Routed {
    Outcome outcome = Outcome::Nothing;
    std::optional<player::PlayerInput> input;
};

class InputRouter {
  public:
    // `cursors` may be null where no pointer is shown.
    InputRouter(const FormState& form, Cursors* cursors) : form_(form), cursors_(cursors) {}

    // While the help is shown it takes every key and click, to close it.
    // While a clear is watched, a key that means nothing else ends it.
    Routed handle(const SDL_Event& event, bool helpShown, bool watching = false);

    // Command1 is drawn pressed while the mouse or Space holds it down.
    bool command1Down() const { return mouseOnCommand1_ || spaceDown_; }

  private:
    Routed motion(const SDL_MouseMotionEvent& m);
    Routed press(const SDL_MouseButtonEvent& b);
    Routed release(const SDL_MouseButtonEvent& b);
    Routed key(const SDL_KeyboardEvent& k, bool watching);
    static std::optional<player::PlayerInput> playerKey(const SDL_KeyboardEvent& k);
    Routed help(const SDL_Event& event);
    static Routed window(const SDL_Event& event);
    void showPointer(Hit hit);

    const FormState& form_;
    Cursors* cursors_;
    std::uint32_t buttonsHeld_ = 0;
    std::optional<Hit> capture_;  // the control the held buttons were pressed on
    std::optional<Hit> lastLeftPress_;
    std::optional<int> clickFrame_;  // a palette frame waiting for its release
    bool command1Captured_ = false;  // pressed with the left button, not yet released
    bool mouseOnCommand1_ = false;
    bool spaceDown_ = false;
};

}  // namespace sledloop::sdl
