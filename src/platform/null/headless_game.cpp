/*
 * Drives the rules the way the window would. Each script event is checked against the window's
 * delivery rules, echoed as a trace line stamped with the virtual now, then dispatched. Waits
 * drain due ticks from the ports' scheduler, and state requests write a text dump through the same
 * ports, so echoes, ticks and dumps interleave in one output.
 */
#include "platform/null/headless_game.h"

#include "platform/common/delivery.h"
#include "platform/script/script.h"
#include "state/texts.h"

namespace sledloop {

bool HeadlessGame::delivered(const Event& event, Delivery delivery) const {
    // The lambda reads the recorded sprite model, so a press counts only where the rules last
    // showed and moved that sprite.
    const bool byTheWindow = windowDelivers(event, ports.timers(), [this](int k) {
        const SpriteModel& sprite = ports.sprite(k);
        return std::pair{sprite.shown, sprite.top};
    });
    // When the window would deliver the event, or the caller asked for window delivery, that
    // answer stands; only Always goes on to the looser check below.
    if (byTheWindow || delivery == Delivery::AsTheWindow) return byTheWindow;
    // The fuzzer's way: anything that names a sprite or a timer there is.
    const int arg = static_cast<int>(event.arg);
    switch (event.kind) {
        case EventKind::Press:
        case EventKind::Hover:
            return inRoster(arg);
        case EventKind::Tick:
            return arg >= 1 && arg <= kTimerCount;
        default:
            return true;
    }
}

void HeadlessGame::echo(const Event& event) {
    ports.writeLine(traceLine(ports.timers().now(), event));
}

bool HeadlessGame::run(const Event& event, Delivery delivery) {
    switch (event.kind) {
        case EventKind::Wait: {
            TimerScheduler& timers = ports.timers();
            const std::int64_t until = timers.now() + event.arg;
            // Each tick is dispatched before the next popDue, so a handler that restarts a timer
            // changes which tick comes next. Example: now 1000 and wait 250 pops ticks due up to
            // 1250, and now ends at 1250 even if none was due.
            while (const auto timer = timers.popDue(until)) {
                const Event tick = tickEvent(*timer);
                echo(tick);
                dispatch(game, tick);
            }
            timers.advanceTo(until);
            return true;
        }
        case EventKind::State:
            echo(event);
            dumpState();
            return true;
        default:
            if (!delivered(event, delivery)) return true;
            echo(event);
            dispatch(game, event);
            return event.kind != EventKind::Unload;
    }
}

void HeadlessGame::dumpState() {
    const GameState& s = state;
    std::string line;
    auto num = [&line](long long n) { line.append(NumberText(n).view()); };

    line = "state StageNumber=";
    num(s.StageNumber);
    line += " SelectedSkill=";
    num(s.SelectedSkill);
    line += " LastSantaIndex=";
    num(s.LastSantaIndex);
    line += " ClockTicks=";
    num(s.ClockTicks);
    line += " TimeLimit=";
    num(s.TimeLimit);
    line += " SkillStock=";
    for (int k = 0; k < kSkillCount; ++k) {
        if (k > 0) line.push_back(',');
        num(s.SkillStock[k]);
    }
    ports.writeLine(line);

    for (int k = 0; k < kRosterSlots; ++k) {
        line = "santa ";
        num(k);
        line += " col=";
        num(s.SantaCol[k]);
        line += " row=";
        num(s.SantaRow[k]);
        line += " dx=";
        num(s.SantaStepX[k]);
        line += " dy=";
        num(s.SantaStepY[k]);
        line += " state=";
        num(s.SantaState[k]);
        ports.writeLine(line);
    }

    line = "cells";
    for (int r = 0; r < kMapRows; ++r) {
        for (int c = 0; c < kMapCols; ++c) {
            // Only non-empty cells are listed, scanned row by row and written as column,row=value.
            if (s.TileMap[c][r] == CellEmpty) continue;
            line.push_back(' ');
            num(c);
            line.push_back(',');
            num(r);
            line.push_back('=');
            num(s.TileMap[c][r]);
        }
    }
    ports.writeLine(line);
}

}  // namespace sledloop
