// Turns SDL's mouse, keyboard and window events into the window's events,
// the way a desktop window delivers them: only to the front-most control,
// with the mouse captured by the control it was pressed on.
#pragma once

#include <cstdint>
#include <optional>

#include "game/event.h"
#include "platform/sdl/cursors.h"
#include "platform/sdl/form_state.h"
#include "platform/sdl/hit_test.h"
#include "platform/sdl/sdl_handles.h"

namespace sledloop::sdl {

enum class Outcome : std::uint8_t { Nothing, Redraw, Close };

// What the player's keys ask of the window, beside the game's own events.
enum class PlayerCommand : std::uint8_t {
    Pause,        // pause or resume
    Minimized,    // pause, and stay paused when the window comes back
    FastForward,  // on or off
    Step,         // while paused: the next due tick
    Sound,        // on or off
    Help,         // show the help
    CloseHelp,
    StageDown,  // the stage choice, at rest
    StageUp,
};

class PlayerControls {
  public:
    virtual ~PlayerControls() = default;
    // While the help is shown it takes every key and click, to close it.
    virtual bool helpShown() const = 0;
    virtual void command(PlayerCommand command) = 0;
};

class InputRouter {
  public:
    // `cursors` may be null where no pointer is shown, `player` where the
    // window has no player's layer.
    InputRouter(const FormState& form, Cursors* cursors, PlayerControls* player = nullptr)
        : form_(form), cursors_(cursors), player_(player) {}

    Outcome handle(const SDL_Event& event, EventSink& events);

    // Command1 is drawn pressed while the mouse or Space holds it down.
    bool command1Down() const { return mouseOnCommand1_ || spaceDown_; }

  private:
    Outcome motion(const SDL_MouseMotionEvent& m, EventSink& events);
    Outcome press(const SDL_MouseButtonEvent& b, EventSink& events);
    Outcome release(const SDL_MouseButtonEvent& b, EventSink& events);
    Outcome key(const SDL_KeyboardEvent& k, EventSink& events);
    bool playerKey(const SDL_KeyboardEvent& k, EventSink& events);
    Outcome help(const SDL_Event& event, EventSink& events);
    Outcome window(const SDL_Event& event, EventSink& events);
    void showPointer(Hit hit);

    const FormState& form_;
    Cursors* cursors_;
    PlayerControls* player_;
    std::uint32_t buttonsHeld_ = 0;
    std::optional<Hit> capture_;  // the control the held buttons were pressed on
    std::optional<Hit> lastLeftPress_;
    std::optional<int> clickFrame_;  // a palette frame waiting for its release
    bool command1Captured_ = false;  // pressed with the left button, not yet released
    bool mouseOnCommand1_ = false;
    bool spaceDown_ = false;
};

}  // namespace sledloop::sdl
