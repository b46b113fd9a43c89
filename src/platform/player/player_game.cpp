#include "platform/player/player_game.h"

#include <algorithm>
#include <ostream>

#include "platform/player/replay_files.h"
#include "platform/script/script.h"
#include "stages/catalogue.h"
#include "state/texts.h"

namespace sledloop::player {

namespace fs = std::filesystem;

namespace {

bool isStage(int n) {
    return n >= 1 && n <= kStageCount;
}

using Timed = script::TimedEvent;

// A replay's events at their game times, load first; nothing when a line is
// not one of a script or it does not begin with load. Ticks come by
// themselves and an unload would close the game: neither is taken.
std::optional<std::vector<Timed>> replayEvents(const std::string& text) {
    const script::Timeline timeline = script::timeline(text);
    if (!timeline.wellFormed) return std::nullopt;
    std::vector<Timed> events;
    for (const Timed& timed : timeline.events) {
        if (timed.event.kind == EventKind::Unload) break;
        if (timed.event.kind == EventKind::Tick) continue;
        if (events.empty() && timed.event.kind != EventKind::Load) return std::nullopt;
        events.push_back(timed);
    }
    if (events.empty()) return std::nullopt;
    return events;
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
    if (watching()) {
        takeWatching(input);
        return;
    }
    if (const Event* event = std::get_if<Event>(&input)) {
        give(*event);
    } else {
        apply(std::get<PlayerCommand>(input));
    }
}

void PlayerGame::advance(std::int64_t real) {
    real_ = std::max(real_, real);
    if (!loaded_) return;
    deliverDueTicks();
    if (rewinding_ && real_ >= nextRewindStep_) {
        stepBack();
        nextRewindStep_ = real_ + rewindStep();
    }
}

std::optional<std::int64_t> PlayerGame::nextWake(std::int64_t real) const {
    if (rewinding_) return std::max<std::int64_t>(0, nextRewindStep_ - real);
    const std::optional<std::int64_t> due = nextDue();
    if (!due) return std::nullopt;
    return clock_.realUntil(*due, real);
}

std::optional<std::int64_t> PlayerGame::nextDue() const {
    std::optional<std::int64_t> due = timers_.nextDue();
    if (watching() && watchNext_ < watched_.size()) {
        const std::int64_t next = std::max(watched_[watchNext_].at, timers_.now());
        due = due ? std::min(*due, next) : next;
    }
    return due;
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
    playUntil(now);
}

void PlayerGame::playUntil(std::int64_t t) {
    while (watching() && !closed_ && watchNext_ < watched_.size() && watched_[watchNext_].at <= t) {
        const Taken next = watched_[watchNext_++];
        tickUntil(next.at);
        give(next.event);
    }
    tickUntil(t);
}

void PlayerGame::tickUntil(std::int64_t t) {
    while (!closed_) {
        const std::optional<TimerId> due = timers_.popDue(t);
        if (!due) break;
        give(tickEvent(*due));
    }
    timers_.advanceTo(t);
}

void PlayerGame::give(const Event& event) {
    if (closed_) return;
    // START starts or restarts as always, and leaves the pause.
    if (event.kind == EventKind::Button && paused() && !rerunning_) setPaused(false);
    // Kept before every START, but not again where the game was set back to it.
    if (event.kind == EventKind::Button && parts_.keepScreen &&
        !(snapshot_ && snapshot_->index == timeline_.size()))
        snapshot_ =
            Snapshot{timeline_.size(), state(), timers_, recorder_, lastMove_, parts_.keepScreen()};
    recorder_.note(event, timers_.now());
    const int stage = state().StageNumber;
    const bool wasRunning = running();
    const std::array<int, kSkillCount> stock = state().SkillStock;
    // Running the timeline again counts no try and records no clear; nor
    // does watching a clear.
    const bool counted = !rerunning_ && !watching();
    if (counted) {
        if (event.kind == EventKind::Button && parts_.progress) parts_.progress->countTry(stage);
        if (parts_.watch) parts_.watch->seen(event, timers_.now());
    }
    session_.deliver(event);
    if (event.kind == EventKind::Tick) {
        if (event == tickEvent(TimerId::Timer2)) lastMove_ = timers_.now();
    } else {
        const bool assignment = event.kind == EventKind::Press && state().SkillStock != stock;
        timeline_.push_back({timers_.now(), event, assignment});
        if (event.kind == EventKind::Button) stageStart_ = timeline_.size() - 1;
    }
    if (event.kind == EventKind::Unload) closed_ = true;
    if (counted && wasRunning && state().outcome == StageOutcome::Cleared) cleared(stage);
    if (!rerunning_) {
        // Fast-forward lasts to the end of the stage.
        if (fastForward() && !running()) setFastForward(false);
    }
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
            if (const std::optional<std::int64_t> due = nextDue()) {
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
        case PlayerCommand::StepBack:
            // The mirror of one step: only while paused.
            if (paused()) stepBack();
            break;
        case PlayerCommand::Undo:
            undo();
            break;
        case PlayerCommand::RewindHold:
            if (rewinding_ || !canRewind()) break;
            rewinding_ = true;
            stepBack();
            nextRewindStep_ = real_ + rewindStep();
            break;
        case PlayerCommand::RewindRelease:
            rewinding_ = false;
            break;
        case PlayerCommand::Watch:
            watch();
            break;
        case PlayerCommand::EndWatch:
            break;  // nothing watched
    }
}

// The keys of a running game go on as ever; anything else the player does
// ends the watching, and only a closing window goes on to the game.
void PlayerGame::takeWatching(const PlayerInput& input) {
    if (const Event* event = std::get_if<Event>(&input)) {
        if (event->kind == EventKind::Button || event->kind == EventKind::Unload) endWatch();
        if (event->kind == EventKind::Unload) give(*event);
        return;  // the watched clear's santas take no skill from the player
    }
    switch (const PlayerCommand command = std::get<PlayerCommand>(input)) {
        case PlayerCommand::Pause:
        case PlayerCommand::Minimized:
        case PlayerCommand::FastForward:
        case PlayerCommand::Step:
        case PlayerCommand::StepBack:
        case PlayerCommand::RewindHold:
        case PlayerCommand::RewindRelease:
            apply(command);
            break;
        default:
            endWatch();
            break;
    }
}

bool PlayerGame::watch() {
    const int stage = state().StageNumber;
    if (!loaded_ || closed_ || watching() || running() || !parts_.reopenScreen || !parts_.replays ||
        !isStage(stage))
        return false;
    const std::optional<std::string> text = readBestReplay(*parts_.replays, stage);
    if (!text) return false;
    std::optional<std::vector<Timed>> events = replayEvents(*text);
    if (!events) {
        say("sledloop: the best replay of stage " + std::to_string(stage) +
            " is not a script the game can play");
        return false;
    }
    // Its START: the last one, which began the clear.
    std::size_t start = events->size();
    for (std::size_t i = 0; i < events->size(); ++i) {
        if ((*events)[i].event.kind == EventKind::Button) start = i;
    }
    if (start == events->size()) return false;

    rewinding_ = false;
    if (fastForward()) setFastForward(false);
    rest_ = Rest{timeline_, timers_.now(), paused()};
    snapshot_.reset();  // the player's; the replay keeps its own
    watched_.clear();
    for (const Timed& e : *events)
        watched_.push_back({e.at, e.event, false});
    watchNext_ = start;
    overlay_.replay = true;
    // What came before its START runs again silently, as a rewind runs.
    timeline_.assign(watched_.begin(), watched_.begin() + static_cast<std::ptrdiff_t>(start));
    rerun(start, watched_[start].at);
    sound_.catchUp();
    setPaused(false);
    deliverDueTicks();  // the START, heard
    return true;
}

void PlayerGame::endWatch() {
    if (!watching()) return;
    Rest rest = std::move(*rest_);
    rest_.reset();
    watched_.clear();
    watchNext_ = 0;
    rewinding_ = false;
    overlay_.replay = false;
    timeline_ = std::move(rest.timeline);
    snapshot_.reset();
    rerun(timeline_.size(), rest.at);
    sound_.catchUp();
    setPaused(rest.paused);
}

// Back from the last moment of the running stage, or of the stage just lost;
// never from a clear, which is kept.
bool PlayerGame::canRewind() const {
    const StageOutcome outcome = state().outcome;
    return parts_.reopenScreen && stageStart_ < timeline_.size() &&
           (outcome == StageOutcome::Running || outcome == StageOutcome::Lost);
}

bool PlayerGame::rewindTo(std::int64_t at) {
    if (!canRewind()) return false;
    const std::int64_t until = std::max(at, timeline_[stageStart_].at);
    if (until > timers_.now()) return false;  // only back
    std::size_t count = stageStart_ + 1;
    while (count < timeline_.size() && timeline_[count].at <= until)
        ++count;
    if (count == timeline_.size() && until == timers_.now() && paused()) return false;
    rerun(count, until);
    return true;
}

// Just before the last movement tick, where the field showed one step less.
bool PlayerGame::stepBack() {
    return rewindTo(lastMove_ - 1);
}

bool PlayerGame::undo() {
    if (!canRewind()) return false;
    for (std::size_t i = timeline_.size(); i-- > stageStart_ + 1;) {
        if (timeline_[i].assignment) {
            rerun(i, timeline_[i].at);
            return true;
        }
    }
    return false;
}

// A held rewind takes about three movement ticks back in the time the stage
// takes one forward.
std::int64_t PlayerGame::rewindStep() const {
    const Stage* stage = findStage(state().StageNumber);
    return std::max(1, (stage ? stage->movementInterval : 300) / 3);
}

// The rules are deterministic: the same events at the same game times give
// the same game. So the moment is rebuilt exactly by running what was taken
// up to it again, from load, on a fresh state, timers and screen, with the
// sound shut; what came after it is dropped, and the player's next move is
// the new future.
void PlayerGame::rerun(std::size_t count, std::int64_t until) {
    const bool fromStart = snapshot_ && snapshot_->index == stageStart_ && count > snapshot_->index;
    const std::size_t first = fromStart ? snapshot_->index : 0;
    const std::vector<Taken> kept(timeline_.begin() + static_cast<std::ptrdiff_t>(first),
                                  timeline_.begin() + static_cast<std::ptrdiff_t>(count));
    rerunning_ = true;
    if (fromStart) {
        snapshot_->screen();
        session_.state() = snapshot_->state;
        timers_ = snapshot_->timers;
        recorder_ = snapshot_->recorder;
        lastMove_ = snapshot_->lastMove;
        timeline_.resize(first);
    } else {
        snapshot_.reset();
        parts_.reopenScreen();
        session_.state() = GameState{};
        timers_ = TimerScheduler{};
        recorder_ = ReplayRecorder{};
        timeline_.clear();
        stageStart_ = 0;
        lastMove_ = 0;
    }
    for (const Taken& taken : kept) {
        tickUntil(taken.at);
        give(taken.event);
    }
    tickUntil(until);
    rerunning_ = false;
    // A watched replay goes on from there with its own future.
    if (watching()) watchNext_ = timeline_.size();

    clock_.setNow(until, real_);
    // The music goes on where it was, or again after a loss, held by the pause.
    if (running()) parts_.sound.sendMusicCommand(kMusicPlay);
    setPaused(true);
    if (parts_.speakers) parts_.speakers->setMusicPaused(true);
    if (fastForward() && !running()) setFastForward(false);
    overlay_.stageLine = stageLine();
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
    SavedReplay saved =
        saveClearReplay(*parts_.replays, stage, clock, recorder_.scriptUntil(timers_.now()), best);
    if (saved.file) lastReplay_ = std::move(saved.file);
    if (saved.error.empty() || saidCannotSave_) return;
    saidCannotSave_ = true;
    say("sledloop: replays are not kept: " + saved.error);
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
