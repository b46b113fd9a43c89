/*
 * Turns keys into zoom and fullscreen actions and keeps the window at a whole multiple of the
 * game's size, centred on its display. The starting zoom comes from the settings or else from the
 * desktop's scale, clamped to what the usable area holds. Each change that takes effect is written
 * back to the settings when there are any.
 */
#include "platform/sdl/window_zoom.h"

#include <algorithm>

#include "platform/sdl/placement.h"

namespace sledloop::sdl {

std::optional<ZoomKey> zoomKeyOf(const SDL_Keysym& key) {
    const bool ctrl = (key.mod & KMOD_CTRL) != 0;
    const bool alt = (key.mod & KMOD_ALT) != 0;
    switch (key.sym) {
        case SDLK_F11:
            return ZoomKey::Fullscreen;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            // Plain Enter gives no zoom key, so it still reaches the game.
            if (alt) return ZoomKey::Fullscreen;
            break;
        case SDLK_PLUS:
        case SDLK_EQUALS:
        case SDLK_KP_PLUS:
            // Alt is left out, so that Ctrl+Alt combinations are not taken for zooming.
            if (ctrl && !alt) return ZoomKey::In;
            break;
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            if (ctrl && !alt) return ZoomKey::Out;
            break;
        case SDLK_0:
        case SDLK_KP_0:
            if (ctrl && !alt) return ZoomKey::Reset;
            break;
        default:
            break;
    }
    return std::nullopt;
}

WindowZoom::WindowZoom(SDL_Window* window, Desktop& desktop, store::Settings* settings)
    : window_(window), desktop_(&desktop), settings_(settings) {
    // No settings, or a saved zoom of 0 or less, falls back to the desktop's scale.
    const int chosen = settings_ ? settings_->zoom() : 0;
    const int wanted = chosen > 0 ? chosen : desktop_->scale(window_);
    zoom_ = std::clamp(wanted, 1, largestZoom());
    if (zoom_ != 1) resize();
    // SDL makes it so when the window is shown.
    if (settings_ && settings_->fullscreen())
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool WindowZoom::fullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

int WindowZoom::largestZoom() const {
    const Box area = desktop_->usableArea(window_);
    // Never below 1, even when the usable area is smaller than the game.
    return std::max(1, largestZoomWithin(area.w, area.h));
}

bool WindowZoom::handle(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return false;
    const std::optional<ZoomKey> key = zoomKeyOf(event.key.keysym);
    if (!key) return false;
    // Releases and auto-repeats of these keys are swallowed, so the game never sees them, but only
    // a first press acts.
    if (event.type == SDL_KEYUP || event.key.repeat) return true;
    switch (*key) {
        case ZoomKey::In:
            setZoom(zoom_ + 1);
            break;
        case ZoomKey::Out:
            setZoom(zoom_ - 1);
            break;
        case ZoomKey::Reset:
            setZoom(1);
            break;
        case ZoomKey::Fullscreen:
            toggleFullscreen();
            break;
    }
    return true;
}

// Exactly the zoom's size, fixed as ever, centred on the screen it is on.
void WindowZoom::resize() {
    SDL_SetWindowSize(window_, kClient.w * zoom_, kClient.h * zoom_);
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(display));
}

// In fullscreen the new size waits for the window's return.
void WindowZoom::setZoom(int zoom) {
    // Zooming in is capped at the largest zoom that fits; zooming out is allowed even above it.
    // With largest 2 and zoom_ 4, asking for 3 gives 3, and asking for 5 gives 4, the same as now,
    // so nothing changes.
    zoom = std::clamp(zoom, 1, std::max(largestZoom(), std::min(zoom_, zoom)));
    if (zoom == zoom_) return;
    zoom_ = zoom;
    resize();
    // Saved only when the zoom really changed.
    if (settings_) settings_->setZoom(zoom_);
}

void WindowZoom::toggleFullscreen() {
    const bool on = !fullscreen();
    // When SDL refuses, the window and the settings stay as they were.
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
    // Back at the zoom's size, centred, where a driver leaves the window at
    // the screen's size.
    if (!on) resize();
    if (settings_) settings_->setFullscreen(on);
}

}  // namespace sledloop::sdl
