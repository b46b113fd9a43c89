/*
 * Closes a stage in a fixed order: sounds first, then the outcome, then the window, then the
 * timers.
 */
#include "sim/stage_end.h"

#include "state/texts.h"

namespace sledloop {

void endStage(Game& game, bool cleared) {
    game.sound.sendMusicCommand(kMusicStop);
    game.sound.playEffect(cleared ? kClear : kGameOver);
    if (cleared) ++game.state.StageNumber;
    game.state.outcome = cleared ? StageOutcome::Cleared : StageOutcome::Lost;
    game.window.clear();
    game.window.showBanner();
    // The banner shows the number after any increment, so clearing stage 3 shows "Stage 4".
    game.window.setLabelText(Label::Label4, BannerText("Stage ", game.state.StageNumber));
    game.window.setTimerInterval(TimerId::Timer1, 0);
    game.window.setTimerInterval(TimerId::Timer2, 0);
    game.window.setTimerInterval(TimerId::Timer3, 0);
}

}  // namespace sledloop
