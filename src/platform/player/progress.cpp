/*
 * Keeps each stage's record (cleared, best time in clock ticks, tries) as keys such as stage3.best
 * in a key-value file. Reads take the values held in memory. Every write goes through the file's
 * change call with merge passed in, so another copy's record is folded in before the edit, each
 * stage keeping the better of the two. Stage numbers outside the catalogue are ignored by every
 * method.
 */
#include "platform/player/progress.h"

#include <climits>
#include <ostream>
#include <string>

#include "stages/catalogue.h"

namespace sledloop::player {

namespace {

bool isStage(int n) {
    return n >= 1 && n <= kStageCount;
}

std::string key(int n, const char* what) {
    return "stage" + std::to_string(n) + "." + what;
}

StageRecord recordIn(const store::KeyValueFile& values, int n) {
    // Missing keys give the defaults. A best of 0 stands for no time kept, since stored bests are
    // asked for within 1 and INT_MAX.
    return {values.getBool(key(n, "cleared"), false), values.getInt(key(n, "best"), 0, 1, INT_MAX),
            values.getInt(key(n, "tries"), 0, 0, INT_MAX)};
}

// Progress never goes backwards: of this copy's record and another's, each
// stage keeps the better (cleared by either, the lower best, the more tries).
void merge(store::KeyValueFile& ours, const store::KeyValueFile& disk) {
    // Keys only the other holds (a newer version's, a player's note) stay.
    disk.forEach([&](std::string_view name, std::string_view value) {
        if (!ours.get(name)) ours.set(name, value);
    });
    for (int n = 1; n <= kStageCount; ++n) {
        const StageRecord mine = recordIn(ours, n);
        const StageRecord theirs = recordIn(disk, n);
        if (theirs.cleared && !mine.cleared) ours.setBool(key(n, "cleared"), true);
        // Example: ours 0 and theirs 42 gives 42; ours 30 and theirs 42 keeps 30; theirs 0 never
        // replaces anything.
        if (theirs.best != 0 && (mine.best == 0 || theirs.best < mine.best))
            ours.setInt(key(n, "best"), theirs.best);
        if (theirs.tries > mine.tries) ours.setInt(key(n, "tries"), theirs.tries);
    }
}

}  // namespace

Progress::Progress(std::optional<std::filesystem::path> folder, std::ostream& log)
    : file_(folder, "progress.txt", "progress is not kept", log) {}

StageRecord Progress::stage(int n) const {
    if (!isStage(n)) return {};
    return recordIn(file_.values(), n);
}

int Progress::highestCleared() const {
    int highest = 0;
    for (int n = 1; n <= kStageCount; ++n) {
        // No early exit: the last cleared stage wins even past gaps, so clearing stage 3 alone
        // gives 3.
        if (stage(n).cleared) highest = n;
    }
    return highest;
}

int Progress::firstNotCleared() const {
    for (int n = 1; n <= kStageCount; ++n) {
        if (!stage(n).cleared) return n;
    }
    // With every stage cleared, the game opens back on stage 1.
    return 1;
}

void Progress::countTry(int n) {
    if (!isStage(n)) return;
    file_.change(merge, [n](store::KeyValueFile& values) {
        const int tries = recordIn(values, n).tries;
        // Stops at INT_MAX rather than overflow.
        values.setInt(key(n, "tries"), tries < INT_MAX ? tries + 1 : tries);
    });
}

bool Progress::recordClear(int n, int clockTicks) {
    if (!isStage(n)) return false;
    bool best = false;
    // Judged against every copy's clears, read again under the lock.
    file_.change(merge, [&](store::KeyValueFile& values) {
        const StageRecord before = recordIn(values, n);
        // A tie is not a new best: 42 against a kept 42 returns false and leaves best as it was.
        best = before.best == 0 || clockTicks < before.best;
        values.setBool(key(n, "cleared"), true);
        if (best) values.setInt(key(n, "best"), clockTicks);
    });
    return best;
}

}  // namespace sledloop::player
