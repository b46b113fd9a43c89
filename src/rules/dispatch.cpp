/*
 * Routes one event to its rules handler by its kind. The event's argument is cast to an int and
 * becomes the handler's number. Wait and State leave the game as it is.
 */
#include "rules/dispatch.h"

#include "controls/controls.h"
#include "sim/sim.h"

namespace sledloop {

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
            // Frames are numbered from 1 in the argument, so an argument of 1 gives the frame
            // whose value is 0.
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
            // Timers are also numbered from 1, so an argument of 1 gives TimerId 0. Any number
            // outside 1..kTimerCount is dropped.
            if (arg >= 1 && arg <= kTimerCount) onTimer(game, static_cast<TimerId>(arg - 1));
            break;
        case EventKind::Wait:
        case EventKind::State:
            break;
    }
}

}  // namespace sledloop
