// The player's game, free of SDL: the rules' session, its timers on the game
// clock, the player's controls (pause, one step, fast-forward, help, sound,
// the stage choice), the recorded session, progress and the replay of every
// clear, and what the player's layer shows, as plain values.
//
// A front end maps its input to events and commands, passes the time with
// each call, sleeps until the game is next due and draws what it holds. No
// rule of the player's game lives anywhere else.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "game/event.h"
#include "platform/common/game_clock.h"
#include "platform/common/timer_scheduler.h"
#include "platform/player/overlay_view.h"
#include "platform/player/player_input.h"
#include "platform/player/progress.h"
#include "platform/player/replay_recorder.h"
#include "platform/player/sound_control.h"
#include "platform/store/settings.h"
#include "rules/session.h"

namespace sledloop::player {

// Told of every event just before the rules get it, at its game time.
class EventWatch {
  public:
    virtual ~EventWatch() = default;
    virtual void seen(const Event& event, std::int64_t at) = 0;
};

// Fast-forward runs the game's timers this many times as fast.
inline constexpr int kFastForward = 3;

class PlayerGame {
  public:
    // What the game is played on. Every part must outlive the game; the
    // optional ones may be left out: no speakers to hold or mute, no settings
    // or progress kept, no replays written, no complaints said.
    struct Parts {
        WindowOps& screen;
        SoundCalls& sound;
        SoundControl* speakers = nullptr;
        store::Settings* settings = nullptr;
        Progress* progress = nullptr;
        std::optional<std::filesystem::path> replays = std::nullopt;
        std::ostream* log = nullptr;
        // The tests' traces.
        EventWatch* watch = nullptr;
        // Sets the screen back to how the window opened, for the timeline to
        // run again on it; without it nothing can be taken back.
        std::function<void()> reopenScreen = nullptr;
        // Keeps the screen as it is and returns what sets it back to that;
        // with it a rewind runs again from the running stage's START only.
        std::function<std::function<void()>()> keepScreen = nullptr;
    };

    explicit PlayerGame(Parts parts);
    PlayerGame(const PlayerGame&) = delete;
    PlayerGame& operator=(const PlayerGame&) = delete;

    // Every call takes the real time now, in milliseconds of any clock that
    // never goes back.

    // Game time starts: the load event, the player's stage, and the help on
    // the player's first run. Once.
    void load(std::int64_t real);
    // What fell due before it comes first.
    void take(const PlayerInput& input, std::int64_t real);
    void deliver(const Event& event, std::int64_t real) { take(event, real); }
    void command(PlayerCommand command, std::int64_t real) { take(command, real); }
    // Delivers every tick due by now.
    void advance(std::int64_t real);

    // Back to the moment of game time `at` of the running stage (or of the
    // stage just lost): everything that came by then, nothing after, and
    // paused. Never before the START that began the stage. False when there
    // is nothing to take back.
    bool rewindTo(std::int64_t at);

    // At rest: plays the best clear of the stage the stage line shows, from
    // its START, with the earlier stages of that replay run again silently.
    // Neither progress nor the replays hear of it, nor does the player's own
    // timeline. False when there is none to play.
    bool watch();
    // Back to the game as it was at rest when the watching began.
    void endWatch();

    // Real milliseconds until the game is next due: a tick, or the next step
    // of a held rewind; nothing while paused or when no timer runs.
    std::optional<std::int64_t> nextWake(std::int64_t real) const;
    // Real milliseconds until game time reaches `game`; nothing while paused.
    std::optional<std::int64_t> realMsUntil(std::int64_t game, std::int64_t real) const {
        return clock_.realUntil(game, real);
    }

    // The unload event was delivered: the game takes nothing more.
    bool closed() const { return closed_; }
    bool paused() const { return clock_.paused(); }
    bool fastForward() const { return clock_.speed() > 1; }
    bool helpShown() const { return overlay_.help; }
    bool muted() const { return muted_; }
    bool rewinding() const { return rewinding_; }
    bool watching() const { return rest_.has_value(); }
    const OverlayView& overlay() const { return overlay_; }

    const GameState& state() const { return session_.state(); }
    const TimerScheduler& timers() const { return timers_; }
    // The operations the rules work through: the screen's, with the timers'.
    WindowOps& ops() { return ops_; }
    // The rules' own session, for the benchmarks that time one handler alone.
    GameSession& session() { return session_; }

    // The session so far as a replay script.
    std::string script() const { return recorder_.scriptUntil(timers_.now()); }
    // What the timeline of the session takes in memory, for the benchmarks.
    std::size_t timelineBytes() const { return timeline_.capacity() * sizeof(Taken); }
    // Whether a rewind can start from the running stage's START.
    bool snapshotKept() const { return snapshot_.has_value(); }
    // The replay written at the last clear, if any was.
    const std::optional<std::filesystem::path>& lastReplay() const { return lastReplay_; }

  private:
    // What the game took, in order, ticks left out: they come again by
    // themselves when the timeline runs again.
    struct Taken {
        std::int64_t at;
        Event event;
        bool assignment;  // a press that gave a santa a skill
    };

    // The game just before the START that began the running stage: a rewind
    // runs again from here rather than from load.
    struct Snapshot {
        std::size_t index;  // of that START in the timeline
        GameState state;
        TimerScheduler timers;
        ReplayRecorder recorder;
        std::int64_t lastMove;
        std::function<void()> screen;
    };

    // The game at rest, kept while a clear is watched.
    struct Rest {
        std::vector<Taken> timeline;
        std::int64_t at;
        bool paused;
    };

    // The sound calls, silent while the timeline runs again. It remembers
    // the music the rules asked for last, heard or not, to catch up with it.
    class GatedSound final : public SoundCalls {
      public:
        GatedSound(SoundCalls& sound, const bool& shut) : sound_(sound), shut_(shut) {}
        void playEffect(std::string_view file) override {
            if (!shut_) sound_.playEffect(file);
        }
        void sendMusicCommand(std::string_view command) override {
            wanted_ = command;
            if (shut_) return;
            sent_ = command;
            sound_.sendMusicCommand(command);
        }
        // Sends the music asked for while shut, if it is not what plays.
        void catchUp() {
            if (wanted_ == sent_) return;
            sent_ = wanted_;
            sound_.sendMusicCommand(wanted_);
        }

      private:
        SoundCalls& sound_;
        const bool& shut_;
        std::string wanted_;
        std::string sent_;
    };

    // The screen's operations, with the timers set on the game's scheduler.
    class TimedOps final : public WindowOps {
      public:
        TimedOps(WindowOps& screen, TimerScheduler& timers) : screen_(screen), timers_(timers) {}
        void clear() override { screen_.clear(); }
        void paint(Tile tile, int x, int y) override { screen_.paint(tile, x, y); }
        void moveSprite(int slot, int left, int top) override {
            screen_.moveSprite(slot, left, top);
        }
        void showSprite(int slot) override { screen_.showSprite(slot); }
        void hideSprite(int slot) override { screen_.hideSprite(slot); }
        void setSpritePicture(int slot, SpriteSource source) override {
            screen_.setSpritePicture(slot, source);
        }
        void setLabelText(Label label, std::string_view text) override {
            screen_.setLabelText(label, text);
        }
        void showBanner() override { screen_.showBanner(); }
        void hideBanner() override { screen_.hideBanner(); }
        void hideTitle() override { screen_.hideTitle(); }
        void setFrameColor(Frame frame, Rgb color) override { screen_.setFrameColor(frame, color); }
        void setTimerInterval(TimerId timer, int ms) override;

      private:
        WindowOps& screen_;
        TimerScheduler& timers_;
    };

    bool running() const { return state().outcome == StageOutcome::Running; }
    // Hands one event to the rules, and keeps what the player's layer
    // knows of it: the recording, the tries, the clears.
    void give(const Event& event);
    void apply(PlayerCommand command);
    void deliverDueTicks();
    void setPaused(bool paused);
    void setFastForward(bool on);
    void showHelp(bool shown);
    void cleared(int stage);
    // Whether anything of the stage can be taken back now.
    bool canRewind() const;
    // Runs the first `count` things taken again from load on a fresh state
    // and screen, with the ticks due by `until`, and pauses there.
    void rerun(std::size_t count, std::int64_t until);
    bool stepBack();
    bool undo();
    std::int64_t rewindStep() const;
    // Delivers every tick due by game time `t`.
    void tickUntil(std::int64_t t);
    // The same, with the watched replay's events due by then.
    void playUntil(std::int64_t t);
    // The game time the game is next due: a tick or a watched event.
    std::optional<std::int64_t> nextDue() const;
    // What the player does while a clear is watched.
    void takeWatching(const PlayerInput& input);
    void say(const std::string& line);

    // At rest, the choice one stage down (-1) or up (+1), within stage 1 and
    // the stage after the highest cleared.
    std::optional<Event> stageStep(int direction) const;
    // At rest, what the stage START starts holds for the player:
    // "Stage N — best: T s" or "Stage N — not cleared yet"; empty otherwise.
    std::string stageLine() const;

    Parts parts_;
    TimerScheduler timers_;
    TimedOps ops_{parts_.screen, timers_};
    bool rerunning_ = false;
    GatedSound sound_{parts_.sound, rerunning_};
    GameSession session_{ops_, sound_};
    GameClock clock_;
    ReplayRecorder recorder_;
    OverlayView overlay_;
    std::optional<std::filesystem::path> lastReplay_;
    std::vector<Taken> timeline_;
    std::size_t stageStart_ = 0;  // where in it the running stage's START is
    std::optional<Snapshot> snapshot_;
    std::optional<Rest> rest_;         // while a clear is watched
    std::vector<Taken> watched_;       // the replay watched, load first
    std::size_t watchNext_ = 0;        // its next event to give
    std::int64_t lastMove_ = 0;        // game time of the last movement tick
    bool rewinding_ = false;           // a rewind held
    std::int64_t nextRewindStep_ = 0;  // real time of its next step
    std::int64_t real_ = 0;            // the real time of the call being served
    bool loaded_ = false;
    bool closed_ = false;
    bool muted_ = false;
    bool pausedBeforeHelp_ = false;
    bool saidCannotSave_ = false;
};

}  // namespace sledloop::player
