#include "platform/player/player_layer.h"

#include <ostream>

#include "platform/common/delivery.h"
#include "platform/store/kept_file.h"
#include "platform/store/key_value_file.h"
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
    const std::string stamp = store::utcNow("%Y-%m-%dT%H%M%SZ");  // a file name on any system
    const std::string script = "# sledloop: stage " + std::to_string(stage) + " cleared at " +
                               std::to_string(state_.ClockTicks) + " on the clock, " +
                               store::utcNow("%Y-%m-%d %H:%M:%S UTC") +
                               "\n# sledloop-replay plays it back: the whole session from load\n" +
                               recorder_.scriptUntil(timers_.now());
    const std::string name = "stage" + std::to_string(stage);
    fs::path file = *replays_ / (name + "-" + stamp + ".txt");
    for (int n = 2; fs::exists(file); ++n)
        file = *replays_ / (name + "-" + stamp + "-" + std::to_string(n) + ".txt");

    std::string error;
    bool saved = store::writeAtomically(file, script, error);
    if (saved) lastReplay_ = file;
    if (saved && best)
        saved = store::writeAtomically(*replays_ / (name + "-best.txt"), script, error);
    if (saved || saidCannotSave_) return;
    saidCannotSave_ = true;
    log_ << "sledloop: replays are not kept: " << error << '\n';
}

std::optional<Event> PlayerLayer::stageStep(int direction) const {
    if (!atRest(timers_)) return std::nullopt;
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
    if (first == 1) return std::nullopt;
    return Event{EventKind::Stage, first};
}

std::string PlayerLayer::stageLine() const {
    const int n = state_.StageNumber;
    if (!isStage(n) || !atRest(timers_)) return {};
    const StageRecord record = progress_.stage(n);
    const std::string stage = "Stage " + std::to_string(n) + " \u2014 ";
    if (!record.cleared || record.best == 0) return stage + "not cleared yet";
    return stage + "best: " + std::to_string(record.best) + " s";
}

}  // namespace sledloop::player
