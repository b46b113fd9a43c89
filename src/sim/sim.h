// The timers' handlers: the clock, the movement, the music.
#pragma once

#include "game/game.h"

namespace sledloop {

void onTimer1(Game& game);
void onTimer2(Game& game);
void onTimer3(Game& game);
void onTimer(Game& game, TimerId timer);

}  // namespace sledloop
