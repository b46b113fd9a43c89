/*
 * Builds random SDL events for the storm and pushes them onto the SDL queue, addressed to the
 * game's window. blow draws a number from 0 to 99 and hands off to one generator. Most generators
 * get their point from somewhere, which aims at the field, a santa that takes the mouse, a palette
 * frame, the panel or kCommand1, the banner, or outside the window. note logs each event before it
 * is pushed, so the log keeps events the queue refused. calm_ is set on each blow and read by
 * somewhere and key during that call.
 */
#include "reliability/event_storm.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "platform/common/delivery.h"
#include "platform/sdl/form_layout.h"

namespace sledloop::reliability {
namespace {

using sdl::Box;

// Left is listed three times out of seven, so a pick is the left button about three times in
// seven.
const std::uint8_t kButtons[] = {SDL_BUTTON_LEFT,   SDL_BUTTON_LEFT,  SDL_BUTTON_LEFT,
                                 SDL_BUTTON_MIDDLE, SDL_BUTTON_RIGHT, SDL_BUTTON_X1,
                                 SDL_BUTTON_X2};
// Space and Enter click START, so the storm uses them sparingly: a stage
// restarted every few seconds would never run to its end.
const SDL_Keycode kStartKeys[] = {SDLK_SPACE, SDLK_RETURN, SDLK_KP_ENTER};
// A calm storm always picks from these keys, and an uncalm storm picks from them 92% of the time.
const SDL_Keycode kOtherKeys[] = {SDLK_ESCAPE, SDLK_a,    SDLK_d,      SDLK_q,         SDLK_r,
                                  SDLK_s,      SDLK_x,    SDLK_z,      SDLK_1,         SDLK_4,
                                  SDLK_UP,     SDLK_DOWN, SDLK_LEFT,   SDLK_RIGHT,     SDLK_TAB,
                                  SDLK_F1,     SDLK_F4,   SDLK_LALT,   SDLK_LCTRL,     SDLK_LSHIFT,
                                  SDLK_DELETE, SDLK_HOME, SDLK_PAGEUP, SDLK_BACKSPACE, SDLK_MENU};
// Every window event but the close, which the storm withholds.
const std::uint8_t kWindowEvents[] = {
    SDL_WINDOWEVENT_SHOWN,        SDL_WINDOWEVENT_HIDDEN,     SDL_WINDOWEVENT_EXPOSED,
    SDL_WINDOWEVENT_MOVED,        SDL_WINDOWEVENT_MINIMIZED,  SDL_WINDOWEVENT_RESTORED,
    SDL_WINDOWEVENT_ENTER,        SDL_WINDOWEVENT_LEAVE,      SDL_WINDOWEVENT_FOCUS_GAINED,
    SDL_WINDOWEVENT_FOCUS_LOST,   SDL_WINDOWEVENT_TAKE_FOCUS, SDL_WINDOWEVENT_EXPOSED,
    SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESIZED,
    SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_MAXIMIZED};

// A coordinate moved by a pixel or two, the far ones kept in range.
int nudged(int v, Random& random) {
    // Widening to long long keeps v + 2 from overflowing for the far points somewhere returns:
    // INT_MAX + 2 clamps back to INT_MAX.
    const long long moved = static_cast<long long>(v) + random.between(-2, 2);
    return static_cast<int>(std::clamp<long long>(moved, INT_MIN, INT_MAX));
}

// Gives a point in [x, x+w) by [y, y+h); w and h must be positive, since below takes the remainder
// by n.
Point inside(Random& random, const Box& box) {
    return {box.x + random.below(box.w), box.y + random.below(box.h)};
}

}  // namespace

// The thresholds split 0 to 99 as follows: 30% motion, 15% click, 15% lone press or release, 8%
// double click, 17% key, 10% window event and 5% other. The result counts the events the queue
// took, from 0 to 4.
int Storm::blow(bool calm) {
    calm_ = calm;
    const int kind = random_.below(100);
    if (kind < 30) return motion();
    if (kind < 45) return click();
    if (kind < 60) return button(random_.percent(50));
    if (kind < 68) return doubleClick();
    if (kind < 85) return key();
    if (kind < 95) return window();
    return other();
}

Point Storm::somewhere() {
    const sdl::FormState& form = game_.window().form();
    // Of nine cases, two aim anywhere on the field and two at a santa that takes the mouse. One
    // each goes to a palette frame, kCommand1 (the panel when calm), the panel, the banner, and
    // outside the window.
    switch (random_.below(9)) {
        case 0:
        case 1:
            return inside(random_, {0, 0, sdl::kClient.w, kFieldHeight});
        case 2:
        case 3: {
            std::vector<int> onField;
            for (int k = 0; k < kRosterSlots; ++k) {
                if (spriteTakesMouse(form.sprites[k].visible, form.sprites[k].top))
                    onField.push_back(k);
            }
            // With no santa taking the mouse, this falls back to the field so the case still
            // yields a point.
            if (onField.empty()) return inside(random_, {0, 0, sdl::kClient.w, kFieldHeight});
            const sdl::SpriteView& s =
                form.sprites[onField[random_.below(static_cast<int>(onField.size()))]];
            return inside(random_, {s.left, s.top, kTileSize, kTileSize});
        }
        case 4:
            return inside(random_, sdl::kPalette[random_.below(kFrameCount)].box);
        case 5:
            // A calm storm aims at the panel instead of kCommand1, which keeps its presses off
            // that control.
            return inside(random_, calm_ ? sdl::kPanel : sdl::kCommand1);
        case 6:
            return inside(random_, sdl::kPanel);
        case 7:
            return inside(random_, sdl::kBanner);
        default: {
            // Off the client area, now and then far off.
            const Point far[] = {{INT_MIN, 0},
                                 {INT_MAX, INT_MAX},
                                 {-1, -1},
                                 {0, INT_MIN},
                                 {sdl::kClient.w, sdl::kClient.h}};
            // One time in ten, an extreme point such as INT_MIN or INT_MAX tests how the window
            // handles coordinates far out of range.
            if (random_.percent(10)) return random_.pick(far);
            // Otherwise x may be up to 200 pixels left or right of the window, and y up to 200
            // pixels above or below it, never inside.
            return {random_.between(-200, sdl::kClient.w + 200),
                    random_.percent(50) ? random_.between(-200, -1)
                                        : random_.between(sdl::kClient.h, sdl::kClient.h + 200)};
        }
    }
}

void Storm::note(const char* what, Point p, int detail) {
    log_.push_back(std::string(what) + " " + std::to_string(p.x) + "," + std::to_string(p.y) + " " +
                   std::to_string(detail));
}

int Storm::push(const SDL_Event& e) {
    return TracedGame::push(e) ? 1 : 0;
}

int Storm::motion() {
    const Point p = somewhere();
    SDL_Event e{};
    e.motion.type = SDL_MOUSEMOTION;
    e.motion.windowID = windowId();
    e.motion.x = p.x;
    e.motion.y = p.y;
    e.motion.xrel = random_.between(-40, 40);
    e.motion.yrel = random_.between(-40, 40);
    e.motion.state = static_cast<Uint32>(random_.below(32));
    note("motion", p);
    return push(e);
}

SDL_Event Storm::buttonEvent(bool down, std::uint8_t which, std::uint8_t clicks, Point p) {
    SDL_Event e = mouseButton(down, p.x, p.y, which, clicks);
    e.button.windowID = windowId();
    // The detail packs button and click count together: the right button (3) pressed with clicks 2
    // logs as 32.
    note(down ? "down" : "up", p, which * 10 + clicks);
    return e;
}

int Storm::button(bool down) {
    SDL_Event e = buttonEvent(down, random_.pick(kButtons),
                              static_cast<std::uint8_t>(random_.between(1, 3)), somewhere());
    return push(e);
}

// A press and its release at about the same place.
int Storm::click() {
    const Point p = somewhere();
    const std::uint8_t which = random_.pick(kButtons);
    const Point q{nudged(p.x, random_), nudged(p.y, random_)};
    SDL_Event down = buttonEvent(true, which, 1, p);
    SDL_Event up = buttonEvent(false, which, 1, q);
    // The press lands at p and the release at q, up to two pixels off on each axis.
    return push(down) + push(up);
}

// As SDL reports one: a click, then a second press and release counted 2.
int Storm::doubleClick() {
    const Point p = somewhere();
    const std::uint8_t which = random_.percent(80) ? SDL_BUTTON_LEFT : random_.pick(kButtons);
    int pushed = 0;
    // The loop sends clicks 1 and then 2, each as a press and release at the same point.
    for (std::uint8_t clicks = 1; clicks <= 2; ++clicks) {
        SDL_Event down = buttonEvent(true, which, clicks, p);
        SDL_Event up = buttonEvent(false, which, clicks, p);
        pushed += push(down);
        pushed += push(up);
    }
    return pushed;
}

int Storm::key() {
    SDL_Event e{};
    const bool down = random_.percent(50);
    e.key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = windowId();
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    // Only presses can be repeats, and one in ten of them is.
    e.key.repeat = down && random_.percent(10) ? 1 : 0;
    // A calm storm never sends Space or Enter; otherwise 8% of keys come from kStartKeys.
    e.key.keysym.sym =
        calm_ || !random_.percent(8) ? random_.pick(kOtherKeys) : random_.pick(kStartKeys);
    // The scancode is derived from the key so that both fields describe the same key.
    e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
    note(down ? "keydown" : "keyup", {0, 0}, e.key.keysym.sym);
    return push(e);
}

int Storm::window() {
    SDL_Event e{};
    e.window.type = SDL_WINDOWEVENT;
    e.window.windowID = windowId();
    e.window.event = random_.pick(kWindowEvents);
    // Sizes and places as a window manager might report them, odd ones too.
    e.window.data1 = random_.between(-100, 2000);
    e.window.data2 = random_.between(-100, 2000);
    note("window", {0, 0}, e.window.event);
    return push(e);
}

// Events the window has no use for.
int Storm::other() {
    SDL_Event e{};
    switch (random_.below(3)) {
        case 0:
            e.wheel.type = SDL_MOUSEWHEEL;
            e.wheel.windowID = windowId();
            e.wheel.y = random_.between(-3, 3);
            break;
        case 1:
            e.text.type = SDL_TEXTINPUT;
            e.text.windowID = windowId();
            // Only the first character is set; e{} zeroed the rest, so the text stays terminated.
            e.text.text[0] = static_cast<char>(random_.between('a', 'z'));
            break;
        default:
            e.user.type = SDL_USEREVENT;
            e.user.code = random_.between(0, 1000);
            break;
    }
    note("other", {0, 0}, static_cast<int>(e.type));
    return push(e);
}

Uint32 Storm::windowId() const {
    // The ID is looked up again for every event rather than stored.
    return SDL_GetWindowID(game_.window().sdlWindow());
}

}  // namespace sledloop::reliability
