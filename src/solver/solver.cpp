#include "solver/solver.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

#include "game/event.h"
#include "platform/common/delivery.h"
#include "rules/dispatch.h"
#include "stages/catalogue.h"

namespace sledloop::solver {

namespace {

// The window as far as the rules' outcome and the delivery of presses go:
// where the sprites are and the timers; everything else is dropped.
class QuietPorts final : public WindowOps, public SoundCalls {
  public:
    std::array<SpriteLook, kRosterSlots> sprites{};
    TimerScheduler timers;

    void clear() override {}
    void paint(Tile, int, int) override {}
    void moveSprite(int slot, int, int top) override {
        if (inRoster(slot)) sprites[slot].top = top;
    }
    void showSprite(int slot) override {
        if (inRoster(slot)) sprites[slot].shown = true;
    }
    void hideSprite(int slot) override {
        if (inRoster(slot)) sprites[slot].shown = false;
    }
    void setSpritePicture(int, SpriteSource) override {}
    void setLabelText(Label, std::string_view) override {}
    void showBanner() override {}
    void hideBanner() override {}
    void hideTitle() override {}
    void setFrameColor(Frame, Rgb) override {}
    void setTimerInterval(TimerId timer, int ms) override { timers.setInterval(timer, ms); }
    void playEffect(std::string_view) override {}
    void sendMusicCommand(std::string_view) override {}
};

struct Sim {
    GameState state;
    QuietPorts ports;

    void deliver(const Event& event) {
        Game game{state, ports, ports};
        dispatch(game, event);
    }
    std::int64_t now() const { return ports.timers.now(); }
    bool onField(int slot) const { return state.SantaState[slot] != StateOff; }
    bool reachable(int slot) const {
        const SpriteLook& look = ports.sprites[slot];
        return spriteTakesMouse(look.shown, look.top);
    }

    // Fires every tick due at the next due time, as a script's `wait` would;
    // false once no timer runs.
    bool advance() {
        const std::optional<std::int64_t> due = ports.timers.nextDue();
        if (!due) return false;
        while (const auto timer = ports.timers.popDue(*due))
            deliver(tickEvent(*timer));
        return true;
    }

    // The press as the window delivers it, its frame clicked first; true when
    // the rules used the skill.
    bool press(int slot, Skill skill) {
        if (!reachable(slot) || state.SkillStock[skill] <= 0) return false;
        const int stock = state.SkillStock[skill];
        if (state.SelectedSkill != skill) deliver(clickEvent(frameOf(skill)));
        deliver({EventKind::Press, slot});
        return state.SkillStock[skill] < stock;
    }
};

std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
    return h * 0xFF51AFD7ED558CCDULL;
}

template <typename T>
std::uint64_t mixBytes(std::uint64_t h, const T& data) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    const std::size_t size = data.size() * sizeof(data[0]);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        h = mix(h, word);
    }
    for (; i < size; ++i)
        h = mix(h, bytes[i]);
    return h;
}

std::uint64_t hashOf(const Sim& sim) {
    const GameState& s = sim.state;
    std::uint64_t h = 0;
    for (const auto& column : s.TileMap)
        h = mixBytes(h, column);
    h = mixBytes(h, s.SantaCol);
    h = mixBytes(h, s.SantaRow);
    h = mixBytes(h, s.SantaStepX);
    h = mixBytes(h, s.SantaStepY);
    h = mixBytes(h, s.SantaState);
    h = mixBytes(h, s.SkillStock);
    h = mix(h, s.SelectedSkill);
    h = mix(h, static_cast<std::uint64_t>(s.ClockTicks));
    h = mix(h, static_cast<std::uint64_t>(sim.now()));
    for (int t = 0; t < kTimerCount; ++t) {
        const auto timer = static_cast<TimerId>(t);
        h = mix(h, static_cast<std::uint64_t>(sim.ports.timers.interval(timer)));
        h = mix(h, static_cast<std::uint64_t>(sim.ports.timers.due(timer)));
    }
    for (const SpriteLook& look : sim.ports.sprites)
        h = mix(h, static_cast<std::uint64_t>(look.top) * 2 + (look.shown ? 1 : 0));
    return h;
}

// Moments already searched, each with the presses it was searched with: a
// fixed table (about 16 MB) that forgets on collision, which only costs
// repeated work.
class SeenTable {
  public:
    SeenTable() : slots_(kSize) {}
    void clear() { std::fill(slots_.begin(), slots_.end(), Slot{}); }
    // True when `key` was searched with at least `presses`; records it otherwise.
    bool seen(std::uint64_t key, int presses) {
        key |= 1;  // 0 marks an empty slot
        Slot& slot = slots_[key & (kSize - 1)];
        if (slot.key == key && slot.presses >= presses) return true;
        slot = {key, presses};
        return false;
    }

  private:
    static constexpr std::size_t kSize = std::size_t{1} << 20;
    struct Slot {
        std::uint64_t key = 0;
        int presses = -1;
    };
    std::vector<Slot> slots_;
};

struct Cell {
    int col, row;
};

class Search {
  public:
    Search(const Moment& from, const Options& options)
        : options_(options), started_(std::chrono::steady_clock::now()) {
        root_.state = from.state;
        root_.ports.timers = from.timers;
        root_.ports.sprites = from.sprites;
        for (int c = 0; c < kMapCols; ++c) {
            for (int r = 0; r < kMapRows; ++r) {
                if (from.state.TileMap[c][r] == CellExit) exits_.push_back({c, r});
                if (isPickup(from.state.TileMap[c][r])) ++pickupCells_;
            }
        }
    }

    Answer run();

  private:
    bool stopped();
    bool hopeless(const Sim& sim) const;
    bool interesting(const Sim& sim, int slot, const GameState& before) const;
    std::int64_t distance(const GameState& s, int slot) const;
    bool rollout(Sim sim, std::int64_t& score);
    bool dfs(const Sim& node, int pressesLeft);
    // Iterative deepening on the presses: true with a plan in best_.
    bool deepen(bool everyMoment, int fromPresses, int maxPresses);

    Options options_;
    std::chrono::steady_clock::time_point started_;
    Sim root_;
    std::vector<Cell> exits_;
    int pickupCells_ = 0;

    bool everyMoment_ = false;
    std::int64_t clearBy_ = 0;  // a plan must clear by this game time
    bool stop_ = false;
    std::int64_t nodes_ = 0;
    SeenTable seen_;
    std::vector<Step> steps_;
    std::optional<Answer> best_;
};

bool Search::stopped() {
    if (stop_) return true;
    if (options_.cancel != nullptr && options_.cancel->load(std::memory_order_relaxed))
        stop_ = true;
    if ((++nodes_ & 255) == 0 && std::chrono::steady_clock::now() - started_ >= options_.budget)
        stop_ = true;
    return stop_;
}

// True when some santa on the field cannot reach an exit before the stage is
// lost (or by clearBy_): a santa moves one column or falls one row per
// movement tick at most, and only a jump, which goes up, moves it further.
bool Search::hopeless(const Sim& sim) const {
    const GameState& s = sim.state;
    const TimerScheduler& timers = sim.ports.timers;
    if (!timers.running(TimerId::Timer2) || exits_.empty()) return true;
    std::int64_t last = clearBy_;
    if (timers.running(TimerId::Timer1)) {
        const std::int64_t lost =
            timers.due(TimerId::Timer1) + std::int64_t{std::max(0, s.TimeLimit - s.ClockTicks)} *
                                              timers.interval(TimerId::Timer1);
        // The clock fires before a movement tick due at the same time.
        last = std::min(last, lost - 1);
    }
    const std::int64_t firstMove = timers.due(TimerId::Timer2);
    const std::int64_t moves =
        firstMove > last ? 0 : (last - firstMove) / timers.interval(TimerId::Timer2) + 1;
    for (int i = 0; i <= lastSlot(s); ++i) {
        if (s.SantaState[i] == StateOff) continue;
        std::int64_t need = -1;
        for (const Cell& exit : exits_) {
            const int across = std::max(0, std::abs(s.SantaCol[i] - exit.col) - 1);
            const int down = std::max(0, exit.row - 1 - s.SantaRow[i]);
            const std::int64_t n = 1 + across + down;
            if (need < 0 || n < need) need = n;
        }
        if (need > moves) return true;
    }
    return false;
}

// Where a santa's press is worth trying first: where it just landed, turned
// or was released, and where the field changes from one column to the next
// beside it (an edge of a hole, a block, a pickup, the exit or a post).
bool Search::interesting(const Sim& sim, int slot, const GameState& before) const {
    const GameState& s = sim.state;
    if (s.SantaState[slot] != before.SantaState[slot]) return true;
    const int c = s.SantaCol[slot];
    for (int col = std::max(0, c - 2); col <= std::min(kMapCols - 2, c + 2); ++col) {
        if (s.TileMap[col] != s.TileMap[col + 1]) return true;
    }
    return false;
}

std::int64_t Search::distance(const GameState& s, int slot) const {
    std::int64_t need = std::numeric_limits<std::int64_t>::max();
    for (const Cell& exit : exits_) {
        const int across = std::max(0, std::abs(s.SantaCol[slot] - exit.col) - 1);
        const int down = std::max(0, exit.row - 1 - s.SantaRow[slot]);
        need = std::min<std::int64_t>(need, 1 + across + down);
    }
    return need;
}

// Plays on without presses: true when that clears the stage. `score` says how
// close it came: santas home first, then how near the others got.
bool Search::rollout(Sim sim, std::int64_t& score) {
    std::array<std::int64_t, kRosterSlots> nearest{};
    std::array<bool, kRosterSlots> released{};
    nearest.fill(std::numeric_limits<std::int64_t>::max());
    for (;;) {
        const GameState& s = sim.state;
        for (int i = 0; i <= lastSlot(s); ++i) {
            if (s.SantaState[i] == StateOff) continue;
            released[i] = true;
            nearest[i] = std::min(nearest[i], distance(s, i));
        }
        if (s.outcome == StageOutcome::Cleared) return true;
        if (s.outcome != StageOutcome::Running || stopped() || !sim.advance()) break;
    }
    score = 0;
    for (int i = 0; i < kRosterSlots; ++i) {
        if (!released[i]) continue;
        score += sim.state.SantaState[i] == StateOff ? 100000 : -nearest[i];
    }
    return false;
}

bool Search::dfs(const Sim& node, int pressesLeft) {
    // The presses worth trying along the way on, each scored by playing it out.
    struct Try {
        int moment, slot;
        Skill skill;
        std::int64_t score;
    };
    std::vector<Try> tries;
    Sim sim = node;
    GameState before = sim.state;
    for (int moment = 0;; ++moment) {
        if (stopped()) return false;
        if (sim.state.outcome == StageOutcome::Cleared) {
            best_ = Answer{Verdict::Plan, steps_, sim.now(), 0};
            return true;
        }
        if (sim.state.outcome != StageOutcome::Running || hopeless(sim)) break;
        for (int slot = 0; pressesLeft > 0 && slot <= lastSlot(sim.state); ++slot) {
            if (!sim.onField(slot) || !sim.reachable(slot)) continue;
            if (!everyMoment_ && !interesting(sim, slot, before)) continue;
            for (int k = 0; k < kSkillCount; ++k) {
                const auto skill = static_cast<Skill>(k);
                if (sim.state.SkillStock[k] <= 0) continue;
                Sim child = sim;
                if (!child.press(slot, skill)) continue;
                if (seen_.seen(hashOf(child), pressesLeft - 1)) continue;
                std::int64_t score = 0;
                if (rollout(child, score)) {
                    // Played out to the clear: record it the long way round.
                    steps_.push_back({sim.now(), slot, skill});
                    Sim again = child;
                    while (again.state.outcome == StageOutcome::Running && again.advance()) {
                    }
                    best_ = Answer{Verdict::Plan, steps_, again.now(), 0};
                    return true;
                }
                if (stop_) return false;
                if (pressesLeft > 1) tries.push_back({moment, slot, skill, score});
            }
        }
        before = sim.state;
        if (!sim.advance()) break;
    }
    std::stable_sort(tries.begin(), tries.end(),
                     [](const Try& a, const Try& b) { return a.score > b.score; });
    for (const Try& t : tries) {
        Sim child = node;
        for (int m = 0; m < t.moment; ++m)
            child.advance();
        const std::int64_t at = child.now();
        child.press(t.slot, t.skill);
        steps_.push_back({at, t.slot, t.skill});
        if (dfs(child, pressesLeft - 1)) return true;
        steps_.pop_back();
        if (stop_) return false;
    }
    return false;
}

bool Search::deepen(bool everyMoment, int fromPresses, int maxPresses) {
    everyMoment_ = everyMoment;
    for (int presses = fromPresses; presses <= maxPresses; ++presses) {
        seen_.clear();
        steps_.clear();
        if (dfs(root_, presses)) return true;
        if (stop_) return false;
    }
    return false;
}

Answer Search::run() {
    const GameState& s = root_.state;
    if (s.outcome == StageOutcome::Cleared) return {Verdict::Plan, {}, root_.now(), 0};
    if (s.outcome != StageOutcome::Running) return {Verdict::NoPlan, {}, 0, 0};

    // Each press spends a skill; each pickup collected adds one, and takes
    // at least one of its cells.
    int maxPresses = pickupCells_;
    for (int stock : s.SkillStock)
        maxPresses += std::max(0, stock);

    clearBy_ = std::numeric_limits<std::int64_t>::max();
    // The likely moments first, then every moment, which also proves it when
    // nothing works.
    bool found = deepen(false, 0, maxPresses);
    bool exhausted = false;
    if (!found && !stop_) {
        found = deepen(true, maxPresses, maxPresses);
        exhausted = !found && !stop_;
    }
    if (!found) {
        return {exhausted ? Verdict::NoPlan : Verdict::NotFound, {}, 0, nodes_};
    }

    // Improve while the budget lasts; a search cut short keeps the best so far.
    Answer answer = *best_;
    if (options_.goal == Goal::Earliest) {
        for (;;) {
            clearBy_ = answer.clearTime - 1;
            if (!deepen(false, 0, maxPresses) && (stop_ || !deepen(true, maxPresses, maxPresses)))
                break;
            answer = *best_;
        }
    } else if (options_.goal == Goal::Fewest) {
        const int used = static_cast<int>(answer.steps.size());
        if (used > 0 && deepen(true, 0, used - 1)) answer = *best_;
    }
    answer.nodes = nodes_;
    return answer;
}

}  // namespace

Moment momentOf(const GameState& state, const TimerScheduler& timers) {
    Moment m{state, timers, {}};
    const Stage* stage = findStage(state.StageNumber);
    for (int i = 0; i < kRosterSlots; ++i) {
        const bool justReleased = stage != nullptr && state.SantaState[i] == StateFalling &&
                                  state.SantaCol[i] == stage->startCol &&
                                  state.SantaRow[i] == stage->startRow;
        m.sprites[i].shown = state.SantaState[i] != StateOff && !justReleased;
        m.sprites[i].top = spriteTop(state.SantaRow[i]);
    }
    return m;
}

Answer solve(const Moment& from, const Options& options) {
    Search search(from, options);
    return search.run();
}

}  // namespace sledloop::solver
