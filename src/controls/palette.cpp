// The skill palette: a frame with stock left becomes the chosen one.
#include "controls/controls.h"
#include "game/select_skill.h"

namespace sledloop {

void onFrameClick(Game& game, Frame frame) {
    const int skill = static_cast<int>(frame);
    if (skill < 0 || skill >= kSkillCount) return;
    selectSkill(game, static_cast<Skill>(skill));
}

}  // namespace sledloop
