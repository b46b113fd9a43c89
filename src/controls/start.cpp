// The window's load and unload, and the START / RESTART button.
#include "controls/controls.h"
#include "stages/catalogue.h"
#include "stages/stages.h"
#include "state/texts.h"

namespace sledloop {

void onLoad(Game& game) {
    game.state.StageNumber = 1;
    game.state.outcome = StageOutcome::Idle;
    game.window.showBanner();
    // Covered by the title picture until the button hides both.
    game.window.setLabelText(Label::Label4, BannerText("STAGE ", game.state.StageNumber));
}

// The banner names the chosen stage as load names the first one. Outside
// 1..9 nothing changes, like any choice the rules refuse.
void onStageChoice(Game& game, int stage) {
    if (stage < 1 || stage > kStageCount) return;
    game.state.StageNumber = stage;
    game.state.outcome = StageOutcome::Idle;
    game.window.showBanner();
    game.window.setLabelText(Label::Label4, BannerText("STAGE ", stage));
}

void onUnload(Game& game) {
    game.sound.sendMusicCommand(kMusicStop);
}

// Starts the stage StageNumber names: the first one, the same one again, or
// the next after a clear. Pressed during play it is a full restart.
void onCommand1Click(Game& game) {
    game.window.hideBanner();
    game.window.hideTitle();
    game.window.clear();
    game.sound.playEffect(kWhistle);
    // Past the last stage the loader draws the bare border and starts nothing.
    game.state.outcome = StageOutcome::Idle;
    SetStage(game, game.state.StageNumber);
    for (int i = 0; i <= lastSlot(game.state); ++i) {
        game.window.setSpritePicture(i, SpriteSource::santa0);
    }
}

}  // namespace sledloop
