#include "platform/sdl/input.h"

#include "platform/common/delivery.h"

namespace sledloop::sdl {

using player::PlayerCommand;

namespace {

std::uint32_t maskOf(std::uint8_t button) {
    return button < 32 ? 1u << button : 0u;
}

// The sprite holding the capture may have been hidden (START, leaving
// through the exit) since it was pressed, and a hidden santa must not be
// handed a skill.
bool takesMouse(const FormState& form, Hit target) {
    if (target.target != Target::Sprite) return false;
    const SpriteView& s = form.sprites[target.index];
    return spriteTakesMouse(s.visible, s.top);
}

}  // namespace

void InputRouter::showPointer(Hit hit) {
    if (cursors_) cursors_->show(pointerFor(hit));
}

Routed InputRouter::handle(const SDL_Event& event, bool helpShown, bool watching) {
    if (helpShown) return help(event);
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return motion(event.motion);
        case SDL_MOUSEBUTTONDOWN:
            return press(event.button);
        case SDL_MOUSEBUTTONUP:
            return release(event.button);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return key(event.key, watching);
        case SDL_QUIT:
        case SDL_WINDOWEVENT:
            return window(event);
        default:
            return {};
    }
}

Routed InputRouter::motion(const SDL_MouseMotionEvent& m) {
    const Hit under = hitTest(form_, m.x, m.y);
    const Hit target = capture_ ? *capture_ : under;
    showPointer(target);
    Routed routed;
    if (takesMouse(form_, target)) routed.input = Event{EventKind::Hover, target.index};
    if (!command1Captured_) return routed;
    const bool on = under.target == Target::Command1;
    if (on == mouseOnCommand1_) return routed;
    mouseOnCommand1_ = on;
    routed.outcome = Outcome::Redraw;
    return routed;
}

Routed InputRouter::press(const SDL_MouseButtonEvent& b) {
    const Hit hit = hitTest(form_, b.x, b.y);
    if (buttonsHeld_ == 0) capture_ = hit;
    buttonsHeld_ |= maskOf(b.button);
    const Hit target = *capture_;

    // Any button on a sprite gives it the skill.
    if (target.target == Target::Sprite) {
        if (!takesMouse(form_, target)) return {};
        return {Outcome::Nothing, Event{EventKind::Press, target.index}};
    }
    if (b.button != SDL_BUTTON_LEFT) return {};

    const std::optional<Hit> previous = lastLeftPress_;
    lastLeftPress_ = target;
    if (isPalette(target)) {
        const bool samePlace = previous && isPalette(*previous) && previous->index == target.index;
        // The second press of a double click is the double click; its release
        // makes no second click. A third press starts over.
        if (b.clicks % 2 == 0 && samePlace) {
            clickFrame_.reset();
            return {Outcome::Nothing, dblClickEvent(static_cast<Frame>(target.index))};
        }
        clickFrame_ = target.index;
        return {};
    }
    if (target.target == Target::Command1) {
        command1Captured_ = true;
        mouseOnCommand1_ = true;
        return {Outcome::Redraw, std::nullopt};
    }
    return {};
}

// One release never clicks both a frame and Command1: the capture holds one
// control from the first press to the last release.
Routed InputRouter::release(const SDL_MouseButtonEvent& b) {
    buttonsHeld_ &= ~maskOf(b.button);
    if (buttonsHeld_ == 0) capture_.reset();
    if (b.button != SDL_BUTTON_LEFT) return {};

    const Hit hit = hitTest(form_, b.x, b.y);
    Routed routed;
    if (clickFrame_) {
        const int frame = *clickFrame_;
        clickFrame_.reset();
        if (isPalette(hit) && hit.index == frame)
            routed.input = clickEvent(static_cast<Frame>(frame));
    }
    if (!command1Captured_) return routed;
    command1Captured_ = false;
    mouseOnCommand1_ = false;
    routed.outcome = Outcome::Redraw;
    if (hit.target == Target::Command1) routed.input = Event{EventKind::Button};
    return routed;
}

Routed InputRouter::window(const SDL_Event& event) {
    if (event.type == SDL_QUIT || event.window.event == SDL_WINDOWEVENT_CLOSE)
        return {Outcome::Close, Event{EventKind::Unload}};
    // Uncovered or shown again: the frame is drawn anew from what is kept.
    Routed routed{Outcome::Redraw, std::nullopt};
    if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) routed.input = PlayerCommand::Minimized;
    return routed;
}

// The help lies over everything: a key or a click closes it and does nothing
// else, the pointer moving over it reaches nothing under it.
Routed InputRouter::help(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
            if (event.key.repeat) return {};
            [[fallthrough]];
        case SDL_MOUSEBUTTONDOWN:
            return {Outcome::Redraw, PlayerCommand::CloseHelp};
        case SDL_MOUSEMOTION:
            showPointer({Target::Panel, 0});
            return {};
        case SDL_QUIT:
        case SDL_WINDOWEVENT:
            return window(event);  // closing goes on as ever
        default:
            return {};
    }
}

// The player's keys, by what the key says whatever the keyboard's layout;
// with Ctrl, Alt or the system key they are the window's (zoom, fullscreen).
std::optional<player::PlayerInput> InputRouter::playerKey(const SDL_KeyboardEvent& k) {
    if (k.state != SDL_PRESSED || (k.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)))
        return std::nullopt;
    switch (k.keysym.sym) {
        case SDLK_1:
        case SDLK_KP_1:
            return clickEvent(Frame::Frame1);
        case SDLK_2:
        case SDLK_KP_2:
            return clickEvent(Frame::Frame2);
        case SDLK_3:
        case SDLK_KP_3:
            return clickEvent(Frame::Frame3);
        case SDLK_4:
        case SDLK_KP_4:
            return clickEvent(Frame::Frame4);
        case SDLK_p:
        case SDLK_PAUSE:
            return PlayerCommand::Pause;
        case SDLK_f:
            return PlayerCommand::FastForward;
        case SDLK_PERIOD:
        case SDLK_KP_PERIOD:
            return PlayerCommand::Step;
        case SDLK_COMMA:
            return PlayerCommand::StepBack;
        case SDLK_u:
            return PlayerCommand::Undo;
        case SDLK_w:
            return PlayerCommand::Watch;
        case SDLK_m:
            return PlayerCommand::Sound;
        case SDLK_F1:
        case SDLK_h:
            return PlayerCommand::Help;
        case SDLK_LEFT:
        case SDLK_PAGEUP:
            return PlayerCommand::StageDown;
        case SDLK_RIGHT:
        case SDLK_PAGEDOWN:
            return PlayerCommand::StageUp;
        case SDLK_ESCAPE:
            return PlayerCommand::CloseHelp;  // it closes the help, and never the game
        default:
            return std::nullopt;
    }
}

// Command1 has the keyboard focus: Space presses it and clicks on release,
// Enter clicks at once.
Routed InputRouter::key(const SDL_KeyboardEvent& k, bool watching) {
    if (k.repeat) return {};
    const SDL_Keycode sym = k.keysym.sym;
    // Held, it rewinds until let go.
    if (sym == SDLK_BACKSPACE) {
        return {Outcome::Redraw,
                k.state == SDL_PRESSED ? PlayerCommand::RewindHold : PlayerCommand::RewindRelease};
    }
    const bool ctrlOnly = (k.keysym.mod & KMOD_CTRL) && !(k.keysym.mod & (KMOD_ALT | KMOD_GUI));
    if (sym == SDLK_z && ctrlOnly && k.state == SDL_PRESSED)
        return {Outcome::Redraw, PlayerCommand::Undo};
    if (std::optional<player::PlayerInput> input = playerKey(k)) return {Outcome::Redraw, input};
    if (sym == SDLK_SPACE) {
        if (k.state == SDL_PRESSED) {
            spaceDown_ = true;
            return {Outcome::Redraw, std::nullopt};
        }
        if (!spaceDown_) return {};
        spaceDown_ = false;
        return {Outcome::Redraw, Event{EventKind::Button}};
    }
    // Alt+Enter is the window's (fullscreen), not START.
    if ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && k.state == SDL_PRESSED &&
        !(k.keysym.mod & KMOD_ALT))
        return {Outcome::Nothing, Event{EventKind::Button}};
    // Ctrl, Shift, Alt alone are on their way to another key (the zoom).
    const bool modifier =
        k.keysym.scancode >= SDL_SCANCODE_LCTRL && k.keysym.scancode <= SDL_SCANCODE_RGUI;
    if (watching && k.state == SDL_PRESSED && !modifier)
        return {Outcome::Redraw, PlayerCommand::EndWatch};
    return {};
}

}  // namespace sledloop::sdl
