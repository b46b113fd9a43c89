#include "platform/sdl/input.h"

#include "platform/common/delivery.h"

namespace sledloop::sdl {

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

Outcome InputRouter::handle(const SDL_Event& event, EventSink& events) {
    if (player_ && player_->helpShown()) return help(event, events);
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return motion(event.motion, events);
        case SDL_MOUSEBUTTONDOWN:
            return press(event.button, events);
        case SDL_MOUSEBUTTONUP:
            return release(event.button, events);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return key(event.key, events);
        case SDL_QUIT:
        case SDL_WINDOWEVENT:
            return window(event, events);
        default:
            return Outcome::Nothing;
    }
}

Outcome InputRouter::motion(const SDL_MouseMotionEvent& m, EventSink& events) {
    const Hit under = hitTest(form_, m.x, m.y);
    const Hit target = capture_ ? *capture_ : under;
    showPointer(target);
    if (takesMouse(form_, target)) events.deliver({EventKind::Hover, target.index});
    if (!command1Captured_) return Outcome::Nothing;
    const bool on = under.target == Target::Command1;
    if (on == mouseOnCommand1_) return Outcome::Nothing;
    mouseOnCommand1_ = on;
    return Outcome::Redraw;
}

Outcome InputRouter::press(const SDL_MouseButtonEvent& b, EventSink& events) {
    const Hit hit = hitTest(form_, b.x, b.y);
    if (buttonsHeld_ == 0) capture_ = hit;
    buttonsHeld_ |= maskOf(b.button);
    const Hit target = *capture_;

    // Any button on a sprite gives it the skill.
    if (target.target == Target::Sprite) {
        if (takesMouse(form_, target)) events.deliver({EventKind::Press, target.index});
        return Outcome::Nothing;
    }
    if (b.button != SDL_BUTTON_LEFT) return Outcome::Nothing;

    const std::optional<Hit> previous = lastLeftPress_;
    lastLeftPress_ = target;
    if (isPalette(target)) {
        const bool samePlace = previous && isPalette(*previous) && previous->index == target.index;
        // The second press of a double click is the double click; its release
        // makes no second click. A third press starts over.
        if (b.clicks % 2 == 0 && samePlace) {
            clickFrame_.reset();
            events.deliver(dblClickEvent(static_cast<Frame>(target.index)));
        } else {
            clickFrame_ = target.index;
        }
        return Outcome::Nothing;
    }
    if (target.target == Target::Command1) {
        command1Captured_ = true;
        mouseOnCommand1_ = true;
        return Outcome::Redraw;
    }
    return Outcome::Nothing;
}

Outcome InputRouter::release(const SDL_MouseButtonEvent& b, EventSink& events) {
    buttonsHeld_ &= ~maskOf(b.button);
    if (buttonsHeld_ == 0) capture_.reset();
    if (b.button != SDL_BUTTON_LEFT) return Outcome::Nothing;

    const Hit hit = hitTest(form_, b.x, b.y);
    if (clickFrame_) {
        const int frame = *clickFrame_;
        clickFrame_.reset();
        if (isPalette(hit) && hit.index == frame)
            events.deliver(clickEvent(static_cast<Frame>(frame)));
    }
    if (!command1Captured_) return Outcome::Nothing;
    command1Captured_ = false;
    mouseOnCommand1_ = false;
    if (hit.target == Target::Command1) events.deliver({EventKind::Button});
    return Outcome::Redraw;
}

Outcome InputRouter::window(const SDL_Event& event, EventSink& events) {
    if (event.type == SDL_QUIT || event.window.event == SDL_WINDOWEVENT_CLOSE) {
        events.deliver({EventKind::Unload});
        return Outcome::Close;
    }
    if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && player_)
        player_->command(PlayerCommand::Minimized);
    // Uncovered or shown again: the frame is drawn anew from what is kept.
    return Outcome::Redraw;
}

// The help lies over everything: a key or a click closes it and does nothing
// else, the pointer moving over it reaches nothing under it.
Outcome InputRouter::help(const SDL_Event& event, EventSink& events) {
    switch (event.type) {
        case SDL_KEYDOWN:
            if (event.key.repeat) return Outcome::Nothing;
            [[fallthrough]];
        case SDL_MOUSEBUTTONDOWN:
            player_->command(PlayerCommand::CloseHelp);
            return Outcome::Redraw;
        case SDL_MOUSEMOTION:
            showPointer({Target::Panel, 0});
            return Outcome::Nothing;
        case SDL_QUIT:
        case SDL_WINDOWEVENT:
            return window(event, events);  // closing goes on as ever
        default:
            return Outcome::Nothing;
    }
}

// The player's keys, by what the key says whatever the keyboard's layout;
// with Ctrl, Alt or the system key they are the window's (zoom, fullscreen).
bool InputRouter::playerKey(const SDL_KeyboardEvent& k, EventSink& events) {
    if (!player_ || k.state != SDL_PRESSED || (k.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)))
        return false;
    const auto command = [this](PlayerCommand c) {
        player_->command(c);
        return true;
    };
    switch (k.keysym.sym) {
        case SDLK_1:
        case SDLK_KP_1:
            events.deliver(clickEvent(Frame::Frame1));
            return true;
        case SDLK_2:
        case SDLK_KP_2:
            events.deliver(clickEvent(Frame::Frame2));
            return true;
        case SDLK_3:
        case SDLK_KP_3:
            events.deliver(clickEvent(Frame::Frame3));
            return true;
        case SDLK_4:
        case SDLK_KP_4:
            events.deliver(clickEvent(Frame::Frame4));
            return true;
        case SDLK_p:
        case SDLK_PAUSE:
            return command(PlayerCommand::Pause);
        case SDLK_f:
            return command(PlayerCommand::FastForward);
        case SDLK_PERIOD:
        case SDLK_KP_PERIOD:
            return command(PlayerCommand::Step);
        case SDLK_m:
            return command(PlayerCommand::Sound);
        case SDLK_F1:
        case SDLK_h:
            return command(PlayerCommand::Help);
        case SDLK_LEFT:
        case SDLK_PAGEUP:
            return command(PlayerCommand::StageDown);
        case SDLK_RIGHT:
        case SDLK_PAGEDOWN:
            return command(PlayerCommand::StageUp);
        case SDLK_ESCAPE:
            return true;  // it closes the help, and never the game
        default:
            return false;
    }
}

// Command1 has the keyboard focus: Space presses it and clicks on release,
// Enter clicks at once.
Outcome InputRouter::key(const SDL_KeyboardEvent& k, EventSink& events) {
    if (k.repeat) return Outcome::Nothing;
    if (playerKey(k, events)) return Outcome::Redraw;
    const SDL_Keycode sym = k.keysym.sym;
    if (sym == SDLK_SPACE) {
        if (k.state == SDL_PRESSED) {
            spaceDown_ = true;
            return Outcome::Redraw;
        }
        if (!spaceDown_) return Outcome::Nothing;
        spaceDown_ = false;
        events.deliver({EventKind::Button});
        return Outcome::Redraw;
    }
    // Alt+Enter is the window's (fullscreen), not START.
    if ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && k.state == SDL_PRESSED &&
        !(k.keysym.mod & KMOD_ALT))
        events.deliver({EventKind::Button});
    return Outcome::Nothing;
}

}  // namespace sledloop::sdl
