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

}  // namespace

Progress::Progress(std::optional<std::filesystem::path> folder, std::ostream& log)
    : file_(folder, "progress.txt", "progress is not kept", log) {}

StageRecord Progress::stage(int n) const {
    if (!isStage(n)) return {};
    return {file_.values().getBool(key(n, "cleared"), false),
            file_.values().getInt(key(n, "best"), 0, 1, INT_MAX),
            file_.values().getInt(key(n, "tries"), 0, 0, INT_MAX)};
}

int Progress::highestCleared() const {
    int highest = 0;
    for (int n = 1; n <= kStageCount; ++n) {
        if (stage(n).cleared) highest = n;
    }
    return highest;
}

int Progress::firstNotCleared() const {
    for (int n = 1; n <= kStageCount; ++n) {
        if (!stage(n).cleared) return n;
    }
    return 1;
}

void Progress::countTry(int n) {
    if (!isStage(n)) return;
    const int tries = stage(n).tries;
    file_.values().setInt(key(n, "tries"), tries < INT_MAX ? tries + 1 : tries);
    file_.save();
}

bool Progress::recordClear(int n, int clockTicks) {
    if (!isStage(n)) return false;
    const StageRecord before = stage(n);
    const bool best = before.best == 0 || clockTicks < before.best;
    file_.values().setBool(key(n, "cleared"), true);
    if (best) file_.values().setInt(key(n, "best"), clockTicks);
    file_.save();
    return best;
}

}  // namespace sledloop::player
