#include "game/handlers.h"
#include "state/texts.h"

namespace sledloop {

// The music timer keeps the tune going: the start command leaves playing
// music alone and restarts music that has ended.
void onTimer3(Game& game) {
    game.sound.sendMusicCommand(kMusicPlay);
}

void onTimer(Game& game, TimerId timer) {
    switch (timer) {
        case TimerId::Timer1:
            onTimer1(game);
            break;
        case TimerId::Timer2:
            onTimer2(game);
            break;
        case TimerId::Timer3:
            onTimer3(game);
            break;
    }
}

void dispatch(Game& game, const Event& event) {
    const int arg = static_cast<int>(event.arg);
    switch (event.kind) {
        case EventKind::Load:
            onLoad(game);
            break;
        case EventKind::Unload:
            onUnload(game);
            break;
        case EventKind::Button:
            onCommand1Click(game);
            break;
        // The palette does the same for a double click as for a click.
        case EventKind::Click:
        case EventKind::DblClick:
            onFrameClick(game, static_cast<Frame>(arg - 1));
            break;
        case EventKind::Press:
            onSantaPress(game, arg);
            break;
        case EventKind::Hover:
            onSantaHover(game, arg);
            break;
        case EventKind::Stage:
            onStageChoice(game, arg);
            break;
        case EventKind::Tick:
            if (arg >= 1 && arg <= kTimerCount) onTimer(game, static_cast<TimerId>(arg - 1));
            break;
        case EventKind::Wait:
        case EventKind::State:
            break;
    }
}

}  // namespace sledloop
