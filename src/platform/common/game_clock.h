// Game time, which the window's timers run on: real time, stopped while the
// game is paused, three times as fast in fast-forward. It starts at 0 when
// the window opens, as the replay tool's virtual clock does, so that a
// recording in game time plays back exactly.
#pragma once

#include <cstdint>
#include <optional>

namespace sledloop {

class GameClock {
  public:
    // Game time 0 is real time `real`.
    void start(std::int64_t real) {
        realAnchor_ = real;
        gameAnchor_ = 0;
    }

    std::int64_t now(std::int64_t real) const {
        if (paused_) return gameAnchor_;
        return gameAnchor_ + (real - realAnchor_) * speed_;
    }

    bool paused() const { return paused_; }
    int speed() const { return speed_; }

    void setPaused(bool paused, std::int64_t real) {
        rebase(real);
        paused_ = paused;
    }
    void setSpeed(int speed, std::int64_t real) {
        rebase(real);
        speed_ = speed > 0 ? speed : 1;
    }

    // From now on game time goes on from `game`: later than now for a step
    // taken while paused, earlier for time the game did not live through
    // (the machine slept).
    void setNow(std::int64_t game, std::int64_t real) {
        gameAnchor_ = game;
        realAnchor_ = real;
    }

    // Real milliseconds until game time reaches `game`, rounded up; nothing
    // while paused.
    std::optional<std::int64_t> realUntil(std::int64_t game, std::int64_t real) const {
        if (paused_) return std::nullopt;
        const std::int64_t ahead = game - now(real);
        if (ahead <= 0) return 0;
        return (ahead + speed_ - 1) / speed_;
    }

  private:
    void rebase(std::int64_t real) {
        gameAnchor_ = now(real);
        realAnchor_ = real;
    }

    std::int64_t realAnchor_ = 0;
    std::int64_t gameAnchor_ = 0;
    bool paused_ = false;
    int speed_ = 1;
};

}  // namespace sledloop
