// The window's controls, painted over the field: the panel with Command1
// and the two counter frames, and the skill palette's frames.
#pragma once

#include "platform/sdl/canvas.h"
#include "platform/sdl/form_state.h"

namespace sledloop::sdl {

// Back to front: the panel, Command1 (pressed when `command1Down`), Frame5
// and Frame6, each frame's labels over it.
void drawPanel(Canvas& canvas, const FormState& form, bool command1Down);
// Palette frame `f` in its colour, with its caption, stock label and `icon`.
void drawPaletteFrame(Canvas& canvas, const FormState& form, int f, SDL_Surface* icon);

}  // namespace sledloop::sdl
