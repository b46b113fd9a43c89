/*
 * Each input helper builds one real SDL event with the test support builders and pushes it onto
 * SDL's queue, where it waits until something calls pump(). wait() either runs the connected game
 * for the given time or, with no game, just moves the clock and pumps. Pixel reads go through
 * snapshot(), which copies the renderer's pixels into pixels_ for at() to index.
 */
#include "window/window_fixture.h"

#include "platform/sdl/form_layout.h"
#include "support/sdl_events.h"
#include "support/virtual_time.h"

namespace sledloop::sdl::testing {

namespace {

void push(SDL_Event e) {
    // SDL_PushEvent returns 1 once the event is queued. A failed ASSERT here leaves only push(),
    // so the calling helper carries on.
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

}  // namespace

void WindowTest::SetUp() {
    std::string error;
    window = openWindow(error);
    ASSERT_TRUE(window) << error;
    window->pump();
}

void WindowTest::TearDown() {
    // Destroying the window here happens before RecordedWindowTest clears game and drops the game
    // it owns.
    window.reset();
}

void WindowTest::pressAt(int x, int y, std::uint8_t button, std::uint8_t clicks) {
    push(sledloop::testing::mouseButton(true, x, y, button, clicks));
}

void WindowTest::releaseAt(int x, int y, std::uint8_t button, std::uint8_t clicks) {
    push(sledloop::testing::mouseButton(false, x, y, button, clicks));
}

void WindowTest::moveTo(int x, int y) {
    push(sledloop::testing::mouseMotion(x, y));
}

void WindowTest::key(SDL_Keycode sym, bool down, std::uint16_t mod) {
    push(sledloop::testing::keyPress(sym, down, mod));
}

void WindowTest::closeWindow() {
    push(sledloop::testing::windowClose(window->sdlWindow()));
}

void WindowTest::wait(std::int64_t ms) {
    if (game) {
        sledloop::testing::runFor(*window, *game, clock, ms);
        return;
    }
    // With no game connected, the clock is moved and one pump delivers whatever is queued.
    clock.advance(ms);
    window->pump();
}

Rgb WindowTest::pixel(int x, int y) {
    snapshot();
    return at(x, y);
}

Rgb WindowTest::at(int x, int y) const {
    // The pixels are stored row by row, so with a client width w the pixel (3, 2) is at index 2w +
    // 3. vector::at throws if the index runs past the end.
    return rgbOf(pixels_.at(static_cast<std::size_t>(y) * kClient.w + x));
}

}  // namespace sledloop::sdl::testing
