// How far a player got, kept in progress.txt of the data folder: for each
// stage whether it was cleared, the best clear (the fewest clock ticks on the
// TIME display) and the number of tries. Each change is written at once,
// merged with what other copies of the game wrote meanwhile, so that no
// clear is ever lost to another copy's save.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

#include "platform/store/kept_file.h"

namespace sledloop::player {

struct StageRecord {
    bool cleared = false;
    int best = 0;  // 0: none yet
    int tries = 0;
};

class Progress {
  public:
    // Reads progress.txt in `folder` (none: nothing is kept). Complaints, one
    // line each, go to `log`, which must outlive the progress.
    Progress(std::optional<std::filesystem::path> folder, std::ostream& log);

    // Stages 1..9; anything else reads as never played.
    StageRecord stage(int n) const;
    // 0 when none is cleared.
    int highestCleared() const;
    // Where the game opens: the first stage not cleared yet; 1 when all are.
    int firstNotCleared() const;

    void countTry(int n);
    // True when it is the best clear of the stage so far.
    bool recordClear(int n, int clockTicks);

  private:
    store::KeptFile file_;
};

}  // namespace sledloop::player
