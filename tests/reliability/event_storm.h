// The storm: random SDL events over every part of the real window and
// beyond its edges, each one written down so that a failure shows what blew.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "reliability/traced_game.h"

namespace sledloop::reliability {

// splitmix64: the same numbers from the same seed with any standard library.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool percent(int p) { return below(100) < p; }
    template <typename T, std::size_t N>
    const T& pick(const T (&items)[N]) {
        return items[below(static_cast<int>(N))];
    }

  private:
    std::uint64_t state_;
};

struct Point {
    int x, y;
};

class Storm {
  public:
    Storm(TracedGame& game, Random& random) : game_(game), random_(random) {}

    // Pushes a few events; how many. A calm storm leaves START alone, so that
    // stages run to their time-out or clear.
    int blow(bool calm);

    // The events pushed since the log was last cleared, one line each.
    const std::vector<std::string>& log() const { return log_; }
    void clearLog() { log_.clear(); }

  private:
    Point somewhere();
    void note(const char* what, Point p, int detail = 0);
    static int push(const SDL_Event& e);
    int motion();
    SDL_Event buttonEvent(bool down, std::uint8_t which, std::uint8_t clicks, Point p);
    int button(bool down);
    int click();
    int doubleClick();
    int key();
    int window();
    int other();
    Uint32 windowId() const;

    TracedGame& game_;
    Random& random_;
    bool calm_ = false;
    std::vector<std::string> log_;
};

}  // namespace sledloop::reliability
