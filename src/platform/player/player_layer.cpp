/*
 * Sits between the window and the game as an event sink. Each event is noted in the recorder at
 * the scheduler's current time, a button press counts as a try of the stage shown before it, and
 * the event then goes on unchanged. A movement tick that raises the stage number by one, with
 * every timer stopped, records a clear and, given a replay folder, saves the script so far. The
 * stage choice and stage line read the same state and progress.
 */
#include "platform/player/player_layer.h"

#include <ostream>

#include "platform/common/delivery.h"
#include "platform/player/replay_files.h"
#include "stages/catalogue.h"

namespace sledloop::player {

namespace fs = std::filesystem;

namespace {

bool isStage(int n) {
    return n >= 1 && n <= kStageCount;
}

}  // namespace

PlayerLayer::PlayerLayer(EventSink& game, const GameState& state, const TimerScheduler& timers,
                         Progress& progress, std::optional<fs::path> replays, std::ostream& log)
    : game_(game),
      state_(state),
      timers_(timers),
      progress_(progress),
      replays_(std::move(replays)),
      log_(log) {}

void PlayerLayer::deliver(const Event& event) {
    recorder_.note(event, timers_.now());
    // Read before delivery, since handling the event can change StageNumber.
    const int before = state_.StageNumber;
    if (event.kind == EventKind::Button) progress_.countTry(before);
    game_.deliver(event);
    // Only the movement tick clears a stage: the next one is named and every timer stops.
    if (event.kind == EventKind::Tick && isStage(before) && state_.StageNumber == before + 1 &&
        atRest(timers_))
        cleared(before);
}

void PlayerLayer::cleared(int stage) {
    const bool best = progress_.recordClear(stage, state_.ClockTicks);
    if (!replays_) return;
    SavedReplay saved = saveClearReplay(*replays_, stage, state_.ClockTicks,
                                        recorder_.scriptUntil(timers_.now()), best);
    if (saved.file) lastReplay_ = std::move(saved.file);
    // Only the first failed save is logged, so one layer writes at most one such line.
    if (saved.error.empty() || saidCannotSave_) return;
    saidCannotSave_ = true;
    log_ << "sledloop: replays are not kept: " << saved.error << '\n';
}

std::optional<Event> PlayerLayer::stageStep(int direction) const {
    if (!atRest(timers_)) return std::nullopt;
    // Example: with stages 1 to 3 cleared, highest is 4 unless the catalogue holds fewer stages,
    // so the choice runs from 1 to 4.
    const int highest = std::min(progress_.highestCleared() + 1, kStageCount);
    // After the last stage StageNumber is past the catalogue: stepping down
    // comes back to the highest stage reached.
    const int from = std::min(state_.StageNumber, highest + 1);
    const int to = from + (direction < 0 ? -1 : 1);
    if (to < 1 || to > highest) return std::nullopt;
    return Event{EventKind::Stage, to};
}

std::optional<Event> PlayerLayer::openingStage() const {
    const int first = progress_.firstNotCleared();
    // No event for stage 1: firstNotCleared gives 1 both when nothing is cleared and when every
    // stage is.
    if (first == 1) return std::nullopt;
    return Event{EventKind::Stage, first};
}

std::string PlayerLayer::stageLine() const {
    const int n = state_.StageNumber;
    if (!isStage(n) || !atRest(timers_)) return {};
    const StageRecord record = progress_.stage(n);
    const std::string stage = "Stage " + std::to_string(n) + " \u2014 ";
    // A best of 0 means no time kept, so it reads as not cleared even when the flag is set.
    if (!record.cleared || record.best == 0) return stage + "not cleared yet";
    return stage + "best: " + std::to_string(record.best) + " s";
}

}  // namespace sledloop::player
