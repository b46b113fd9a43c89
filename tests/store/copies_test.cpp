// Copies of the game on the same folders, as real processes, and a copy
// stopped where a crash would stop it: no clear is lost and no file is left
// half written.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/player/progress.h"
#include "platform/player/replay_files.h"
#include "platform/store/settings.h"
#include "support/slurp.h"
#include "support/system.h"
#include "support/temp_folder.h"

namespace sledloop::store {
namespace {

namespace fs = std::filesystem;
using sledloop::testing::slurp;

// Sorted, so the expectations do not depend on directory order.
std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Runs the store driver as separate processes on a temporary folder and reads back what they left.
class CopiesTest : public ::testing::Test {
  protected:
    // Runs one driver per argument list at once; each has read its files
    // before any of them writes. Their exit statuses.
    std::vector<int> runSideBySide(const std::vector<std::vector<std::string>>& copies) {
        const fs::path go = dir_ / "go";
        // -1 remains for a copy whose thread never set its status. Each thread writes only its own
        // slot.
        std::vector<int> statuses(copies.size(), -1);
        std::vector<std::thread> threads;
        for (std::size_t i = 0; i < copies.size(); ++i) {
            std::vector<std::string> argv{STORE_DRIVER};
            argv.insert(argv.end(), copies[i].begin(), copies[i].end());
            // The last two arguments are a file this copy creates when it is ready and the file
            // that every copy waits for before going on.
            argv.push_back((dir_ / ("ready" + std::to_string(i))).string());
            argv.push_back(go.string());
            const std::string err = (dir_ / ("err" + std::to_string(i))).string();
            // argv and err are captured by value because the loop's locals change before the
            // thread runs.
            threads.emplace_back([argv, err, &statuses, i] {
                statuses[i] = sledloop::testing::runProgram(argv, {"", "", err});
            });
        }
        // Polls every 2 ms until every copy has made its ready file. Only then is go written, so
        // no copy writes before all have read.
        for (std::size_t i = 0; i < copies.size(); ++i) {
            while (!fs::exists(dir_ / ("ready" + std::to_string(i))))
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        std::ofstream(go) << "go\n";
        for (std::thread& thread : threads)
            thread.join();
        return statuses;
    }
    // Whatever the copy wrote to its error stream.
    std::string saidBy(std::size_t copy) const {
        return slurp(dir_ / ("err" + std::to_string(copy)));
    }

    sledloop::testing::TempFolder folder_{"copies"};
    // A reference into folder_, which must be declared above it so that it is built first.
    const fs::path& dir_ = folder_.path();
    std::ostringstream log_;
};

// Two copies update the same data folder at once, each on its own stage. Each stage shows kTries
// tries only if neither save overwrote the other's, and afterwards only the lock file and
// progress.txt may remain.
TEST_F(CopiesTest, TwoCopiesSavingProgressAtOnceKeepEveryClearAndEveryTry) {
    const fs::path data = dir_ / "data";
    constexpr int kTries = 40;
    const std::vector<int> statuses = runSideBySide({
        {"progress", data.string(), "1", std::to_string(kTries)},
        {"progress", data.string(), "2", std::to_string(kTries)},
    });
    EXPECT_EQ(statuses, (std::vector<int>{0, 0}));
    EXPECT_EQ(saidBy(0), "");
    EXPECT_EQ(saidBy(1), "");
    player::Progress progress(data, log_);
    for (int stage : {1, 2}) {
        SCOPED_TRACE(stage);
        EXPECT_TRUE(progress.stage(stage).cleared);
        EXPECT_EQ(progress.stage(stage).best, 50 + stage);
        EXPECT_EQ(progress.stage(stage).tries, kTries) << "no try is counted over another's";
    }
    EXPECT_EQ(namesIn(data), (std::vector<std::string>{".lock", "progress.txt"}))
        << "no temporary stays";
}

// Two copies change different settings in the same folder at once. Both changes must survive, and
// neither copy may report an error on its stream.
TEST_F(CopiesTest, TwoCopiesChangingSettingsAtOnceNeverCollideAndKeepBothChanges) {
    const fs::path config = dir_ / "config";
    const std::vector<int> statuses = runSideBySide({
        {"settings", config.string(), "zoom", "30"},
        {"settings", config.string(), "fullscreen", "31"},
    });
    EXPECT_EQ(statuses, (std::vector<int>{0, 0}));
    EXPECT_EQ(saidBy(0), "") << "each copy writes a temporary of its own";
    EXPECT_EQ(saidBy(1), "");
    Settings settings(config, log_);
    EXPECT_EQ(settings.zoom(), 3);
    EXPECT_TRUE(settings.fullscreen());
    EXPECT_TRUE(settings.soundOn()) << "toggled an even number of times";
    EXPECT_TRUE(settings.helpSeen()) << "toggled an odd number of times";
    EXPECT_EQ(log_.str(), "");
}

// The driver stops itself with status 3, either after writing the temporary or after replacing
// progress.txt. The earlier stage 2 clear survives both cases, and the new clear is there only in
// the second.
TEST_F(CopiesTest, AStopInTheMiddleOfASaveLeavesWholeFilesAndTheNextStartCleansUp) {
    struct Case {
        const char* stop;
        bool clearKept;  // progress.txt holds the new clear
    };
    for (const Case c : {Case{"temporary", false}, Case{"replaced", true}}) {
        SCOPED_TRACE(c.stop);
        const fs::path data = dir_ / c.stop;
        fs::create_directories(data);
        std::ofstream(data / "progress.txt", std::ios::binary) << "stage2.cleared = yes\n";
        EXPECT_EQ(sledloop::testing::runProgram({STORE_DRIVER, "clear", data.string(), c.stop}), 3);

        const std::string left = slurp(data / "progress.txt");
        EXPECT_NE(left.find("stage2.cleared = yes\n"), std::string::npos) << left;
        EXPECT_EQ(left.find("stage1.best = 63") != std::string::npos, c.clearKept) << left;
        // Opening Progress is the next start, which must remove the leftover temporary and leave
        // only the lock and progress.txt.
        player::Progress progress(data, log_);
        EXPECT_TRUE(progress.stage(2).cleared);
        EXPECT_EQ(namesIn(data), (std::vector<std::string>{".lock", "progress.txt"}))
            << "the stopped save's temporary is gone after the next start";
    }
    EXPECT_EQ(log_.str(), "");
}

// The driver stops after saving a best time of 63 for stage 1 but before saving its replay.
TEST_F(CopiesTest, ABestReplayLostToACrashIsWrittenAtTheNextClearAsFast) {
    const fs::path data = dir_ / "data";
    // Killed after progress was saved, before its replay was.
    EXPECT_EQ(sledloop::testing::runProgram({STORE_DRIVER, "clear", data.string(), "replay"}), 3);
    player::Progress progress(data, log_);
    ASSERT_EQ(progress.stage(1).best, 63);
    EXPECT_FALSE(fs::exists(data / "replays" / "stage1-best.txt"));

    // The same time again is no new best; the missing replay is written all the same.
    const bool best = progress.recordClear(1, 63);
    EXPECT_FALSE(best);
    const player::SavedReplay saved =
        player::saveClearReplay(data / "replays", 1, 63, "load\nwait 1\n", best);
    EXPECT_EQ(saved.error, "");
    ASSERT_TRUE(saved.file);
    // The best-replay file must match the file that saveClearReplay returned.
    EXPECT_EQ(slurp(data / "replays" / "stage1-best.txt"), slurp(*saved.file));

    // A slower clear leaves it; a faster one replaces it.
    const std::string kept = slurp(data / "replays" / "stage1-best.txt");
    // 70 is slower and passes false, so the best replay stays; 60 with true then replaces it.
    player::saveClearReplay(data / "replays", 1, 70, "load\nwait 2\n", false);
    EXPECT_EQ(slurp(data / "replays" / "stage1-best.txt"), kept);
    player::saveClearReplay(data / "replays", 1, 60, "load\nwait 3\n", true);
    EXPECT_NE(slurp(data / "replays" / "stage1-best.txt").find("wait 3"), std::string::npos);
    EXPECT_EQ(log_.str(), "");
}

// Leftover temporaries named like replays with a .tmp suffix, with or without more after it, are
// removed at the next save. notes.tmp, which follows no replay name, is kept.
TEST_F(CopiesTest, InterruptedReplayTemporariesAreRemovedAtTheNextSave) {
    const fs::path replays = dir_ / "replays";
    fs::create_directories(replays);
    // What crashes of this version and of the older naming left.
    for (const char* name : {"stage1-2026-01-01T000000Z.txt.tmp-123-0", "stage1-best.txt.tmp",
                             "stage2-2026-01-01T000000Z.txt.tmp"})
        std::ofstream(replays / name) << "half";
    std::ofstream(replays / "notes.tmp") << "a player's own file";
    const player::SavedReplay saved = player::saveClearReplay(replays, 1, 63, "load\n", true);
    ASSERT_TRUE(saved.file) << saved.error;
    // What remains is the player's own file, the newly saved replay and the best replay.
    EXPECT_EQ(namesIn(replays),
              (std::vector<std::string>{"notes.tmp", saved.file->filename().string(),
                                        "stage1-best.txt"}));
}

}  // namespace
}  // namespace sledloop::store
