// Choosing a skill in the palette. Both a click on a frame and the stage
// loader's preselection of DIG do exactly this, so it lives below both.
#pragma once

#include "game/game.h"

namespace sledloop {

// A skill with stock left becomes the chosen one, its frame lit.
void selectSkill(Game& game, Skill skill);

}  // namespace sledloop
