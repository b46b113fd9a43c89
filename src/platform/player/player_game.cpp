#include "platform/player/player_game.h"

#include <algorithm>
#include <ostream>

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

void PlayerGame::TimedOps::setTimerInterval(TimerId timer, int ms) {
    const int t = static_cast<int>(timer);
    if (t < 0 || t >= kTimerCount) return;
    timers_.setInterval(timer, ms);
    screen_.setTimerInterval(timer, ms);
}

PlayerGame::PlayerGame(Parts parts) : parts_(std::move(parts)) {
    muted_ = parts_.settings && !parts_.settings->soundOn();
    if (parts_.speakers) {
        parts_.speakers->setMuted(muted_);
        parts_.speakers->setMusicPaused(false);
    }
}

void PlayerGame::load(std::int64_t real) {
    if (loaded_) return;
    loaded_ = true;
    real_ = real;
    clock_.start(real);
    give({EventKind::Load});
    if (const int first = parts_.progress ? parts_.progress->firstNotCleared() : 1; first != 1)
        give({EventKind::Stage, first});
    const store::Settings* settings = parts_.settings;
    if (settings && settings->firstRun() && !settings->helpSeen()) showHelp(true);
}

void PlayerGame::take(const PlayerInput& input, std::int64_t real) {
    advance(real);
    if (closed_) return;
    if (const Event* event = std::get_if<Event>(&input)) {
        give(*event);
    } else {
        apply(std::get<PlayerCommand>(input));
    }
}

void PlayerGame::advance(std::int64_t real) {
    real_ = std::max(real_, real);
    if (loaded_) deliverDueTicks();
}

std::optional<std::int64_t> PlayerGame::nextWake(std::int64_t real) const {
    const std::optional<std::int64_t> due = timers_.nextDue();
    if (!due) return std::nullopt;
    return clock_.realUntil(*due, real);
}

void PlayerGame::deliverDueTicks() {
    std::int64_t now = clock_.now(real_);
    // Time the game did not live through (the machine slept, the process was
    // stopped) is not played: the game goes on from its first missed tick,
    // as after a pause, rather than racing through all it missed.
    if (const std::optional<std::int64_t> missed = timers_.missedBy(now)) {
        clock_.setNow(*missed, real_);
        now = *missed;
    }
    while (!closed_) {
        const std::optional<TimerId> due = timers_.popDue(now);
        if (!due) break;
        give(tickEvent(*due));
    }
    timers_.advanceTo(now);
}

void PlayerGame::give(const Event& event) {
    if (closed_) return;
    // START starts or restarts as always, and leaves the pause.
    if (event.kind == EventKind::Button && paused()) setPaused(false);
    recorder_.note(event, timers_.now());
    const int stage = state().StageNumber;
    const bool wasRunning = running();
    if (event.kind == EventKind::Button && parts_.progress) parts_.progress->countTry(stage);
    if (parts_.watch) parts_.watch->seen(event, timers_.now());
    session_.deliver(event);
    if (event.kind == EventKind::Unload) closed_ = true;
    if (wasRunning && state().outcome == StageOutcome::Cleared) cleared(stage);
    // Fast-forward lasts to the end of the stage.
    if (fastForward() && !running()) setFastForward(false);
    overlay_.stageLine = stageLine();
}

void PlayerGame::apply(PlayerCommand command) {
    switch (command) {
        case PlayerCommand::Pause:
            // At rest there is nothing to hold.
            if (paused() || running()) setPaused(!paused());
            break;
        case PlayerCommand::Minimized:
            setPaused(true);
            break;
        case PlayerCommand::FastForward:
            // Only a running stage has anything to hurry.
            if (fastForward() || running()) setFastForward(!fastForward());
            break;
        case PlayerCommand::Step:
            // The next due time comes at once, with every tick due then, and
            // the game stays paused.
            if (!paused()) break;
            if (const std::optional<std::int64_t> due = timers_.nextDue()) {
                clock_.setNow(*due, real_);
                deliverDueTicks();
            }
            break;
        case PlayerCommand::Sound:
            muted_ = !muted_;
            if (parts_.speakers) parts_.speakers->setMuted(muted_);
            if (parts_.settings) parts_.settings->setSoundOn(!muted_);
            break;
        case PlayerCommand::Help:
            showHelp(true);
            break;
        case PlayerCommand::CloseHelp:
            showHelp(false);
            break;
        case PlayerCommand::StageDown:
        case PlayerCommand::StageUp:
            if (const std::optional<Event> stage =
                    stageStep(command == PlayerCommand::StageUp ? +1 : -1))
                give(*stage);
            break;
    }
}

void PlayerGame::setPaused(bool paused) {
    if (paused == this->paused()) return;
    deliverDueTicks();  // what fell due before the pause comes first
    clock_.setPaused(paused, real_);
    if (parts_.speakers) parts_.speakers->setMusicPaused(paused);
    overlay_.paused = paused;
}

void PlayerGame::setFastForward(bool on) {
    clock_.setSpeed(on ? kFastForward : 1, real_);
    overlay_.fastForward = on;
}

// The game is held while the help is shown, and goes on afterwards unless
// the player had paused it.
void PlayerGame::showHelp(bool shown) {
    if (shown == overlay_.help) return;
    overlay_.help = shown;
    if (shown) {
        pausedBeforeHelp_ = paused();
        setPaused(true);
        return;
    }
    if (parts_.settings && !parts_.settings->helpSeen()) parts_.settings->setHelpSeen(true);
    if (!pausedBeforeHelp_) setPaused(false);
}

void PlayerGame::cleared(int stage) {
    if (!parts_.progress) return;
    const int clock = state().ClockTicks;
    const bool best = parts_.progress->recordClear(stage, clock);
    if (!parts_.replays) return;
    const fs::path& replays = *parts_.replays;
    const std::string stamp = store::utcNow("%Y-%m-%dT%H%M%SZ");  // a file name on any system
    const std::string script = "# sledloop: stage " + std::to_string(stage) + " cleared at " +
                               std::to_string(clock) + " on the clock, " +
                               store::utcNow("%Y-%m-%d %H:%M:%S UTC") +
                               "\n# sledloop-replay plays it back: the whole session from load\n" +
                               recorder_.scriptUntil(timers_.now());
    const std::string name = "stage" + std::to_string(stage);
    fs::path file = replays / (name + "-" + stamp + ".txt");
    for (int n = 2; fs::exists(file); ++n)
        file = replays / (name + "-" + stamp + "-" + std::to_string(n) + ".txt");

    std::string error;
    bool saved = store::writeAtomically(file, script, error);
    if (saved) lastReplay_ = file;
    if (saved && best)
        saved = store::writeAtomically(replays / (name + "-best.txt"), script, error);
    if (saved || saidCannotSave_) return;
    saidCannotSave_ = true;
    say("sledloop: replays are not kept: " + error);
}

void PlayerGame::say(const std::string& line) {
    if (parts_.log) *parts_.log << line << '\n';
}

std::optional<Event> PlayerGame::stageStep(int direction) const {
    if (running()) return std::nullopt;
    const int highestCleared = parts_.progress ? parts_.progress->highestCleared() : 0;
    const int highest = std::min(highestCleared + 1, kStageCount);
    // After the last stage StageNumber is past the catalogue: stepping down
    // comes back to the highest stage reached.
    const int from = std::min(state().StageNumber, highest + 1);
    const int to = from + (direction < 0 ? -1 : 1);
    if (to < 1 || to > highest) return std::nullopt;
    return Event{EventKind::Stage, to};
}

std::string PlayerGame::stageLine() const {
    const int n = state().StageNumber;
    if (!parts_.progress || !isStage(n) || running()) return {};
    const StageRecord record = parts_.progress->stage(n);
    const std::string stage = "Stage " + std::to_string(n) + " \u2014 ";
    if (!record.cleared || record.best == 0) return stage + "not cleared yet";
    return stage + "best: " + std::to_string(record.best) + " s";
}

}  // namespace sledloop::player
