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

Progress::Progress(std::optional<std::filesystem::path> folder, std::ostream& log) : log_(log) {
    if (!folder) return;
    path_ = *folder / "progress.txt";
    std::string complaint;
    file_ = store::KeyValueFile::load(*path_, nullptr, &complaint);
    if (!complaint.empty()) log_ << "sledloop: " << complaint << '\n';
}

StageRecord Progress::stage(int n) const {
    if (!isStage(n)) return {};
    return {file_.getBool(key(n, "cleared"), false), file_.getInt(key(n, "best"), 0, 1, INT_MAX),
            file_.getInt(key(n, "tries"), 0, 0, INT_MAX)};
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
    file_.setInt(key(n, "tries"), tries < INT_MAX ? tries + 1 : tries);
    save();
}

bool Progress::recordClear(int n, int clockTicks) {
    if (!isStage(n)) return false;
    const StageRecord before = stage(n);
    const bool best = before.best == 0 || clockTicks < before.best;
    file_.setBool(key(n, "cleared"), true);
    if (best) file_.setInt(key(n, "best"), clockTicks);
    save();
    return best;
}

// Like the settings: an unwritable folder costs the record, never the game.
void Progress::save() {
    if (!path_) return;
    std::string error;
    if (file_.save(*path_, error) || saidCannotSave_) return;
    saidCannotSave_ = true;
    log_ << "sledloop: progress is not kept: " << error << '\n';
}

}  // namespace sledloop::player
