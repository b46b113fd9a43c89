// The handlers of what the player does: the window's load and unload, the
// START / RESTART button, the stage choice, the palette and the santas.
#pragma once

#include "game/game.h"

namespace sledloop {

// Start, restart and exit.
void onLoad(Game& game);
void onUnload(Game& game);
void onCommand1Click(Game& game);
// The player chose the stage the next START starts, at rest.
void onStageChoice(Game& game, int stage);

// The palette: a click and a double click on a frame do the same.
void onFrameClick(Game& game, Frame frame);

// A mouse button pressed on sprite `slot`: gives it the selected skill.
void onSantaPress(Game& game, int slot);
// The mouse moved over sprite `slot`: paints the selected skill's picture there.
void onSantaHover(Game& game, int slot);

}  // namespace sledloop
