// What the game keeps for its player around the rules: it stands between the
// window and the game, writes down every event it hands on, counts the
// tries, records each clear with its replay, and offers the stage choice.
// It changes nothing the rules see: the events go on as they came.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "game/event.h"
#include "platform/common/timer_scheduler.h"
#include "platform/player/progress.h"
#include "platform/player/replay_recorder.h"
#include "state/game_state.h"

namespace sledloop::player {

class PlayerLayer final : public EventSink {
  public:
    // `game` gets every event; `state` and `timers` are the game's, read
    // after each event. Replays go to `replays` (none: not kept);
    // complaints, one line each, to `log`. All must outlive the layer.
    PlayerLayer(EventSink& game, const GameState& state, const TimerScheduler& timers,
                Progress& progress, std::optional<std::filesystem::path> replays,
                std::ostream& log);

    void deliver(const Event& event) override;

    // At rest, the choice one stage down (-1) or up (+1), within stage 1 and
    // the stage after the highest cleared; nothing beyond those or while a
    // stage runs.
    std::optional<Event> stageStep(int direction) const;
    // The stage the game opens on after load, when it is not the first.
    std::optional<Event> openingStage() const;
    // At rest, what the stage that START starts holds for the player:
    // "Stage N — best: T s" or "Stage N — not cleared yet"; empty otherwise.
    std::string stageLine() const;

    // The session so far as a replay script.
    std::string script() const { return recorder_.scriptUntil(timers_.now()); }
    // The replay written at the last clear, if any was.
    const std::optional<std::filesystem::path>& lastReplay() const { return lastReplay_; }

  private:
    void cleared(int stage);

    EventSink& game_;
    const GameState& state_;
    const TimerScheduler& timers_;
    Progress& progress_;
    std::optional<std::filesystem::path> replays_;
    std::ostream& log_;
    ReplayRecorder recorder_;
    std::optional<std::filesystem::path> lastReplay_;
    bool saidCannotSave_ = false;
};

}  // namespace sledloop::player
