// The handlers of the window's events. Each takes the one game context and
// runs to its end; a platform (the real window, the replay tool) calls them
// one at a time. Every layer of the rules calls another's handlers through
// these declarations only.
#pragma once

#include "game/event.h"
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
// What a click on the skill's frame does; the stage loader preselects DIG with it.
void selectSkill(Game& game, Skill skill);

// A mouse button pressed on sprite `slot`: gives it the selected skill.
void onSantaPress(Game& game, int slot);
// The mouse moved over sprite `slot`: paints the selected skill's picture there.
void onSantaHover(Game& game, int slot);

// Timer ticks: the clock, the movement, the music.
void onTimer1(Game& game);
void onTimer2(Game& game);
void onTimer3(Game& game);
void onTimer(Game& game, TimerId timer);

// Builds stage `stage` into the map, the roster, the counters and the window.
// Outside 1..9 only the border is drawn and everything else stays as it was.
void SetStage(Game& game, int stage);

// Hands one window event to its handler. `state` and `wait` are no window
// events and change nothing here.
void dispatch(Game& game, const Event& event);

}  // namespace sledloop
