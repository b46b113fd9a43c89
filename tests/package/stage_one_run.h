// A shipped copy of the game played as a player would on a private X
// server: the window comes up, START starts stage 1 and its border of bricks
// shows, and the close box ends it. The sound goes to SDL's disk driver, so
// that what the game played can be heard afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "e2e/process.h"

namespace sledloop::package {

struct StageOneRun {
    std::vector<std::string> argv;
    std::map<std::string, std::optional<std::string>> env;
    std::filesystem::path workDir;
    // SDL_DISKAUDIOFILE as the game names it (a Windows program under Wine
    // wants its own kind of path), and where this test reads it.
    std::string audioFileForTheGame;
    std::filesystem::path audioFile;
    // Wine takes a while to bring its first window up.
    int windowSeconds = 20;
};

struct StageOneSeen {
    int width = 0, height = 0;
    std::optional<unsigned long> motifFunctions;  // what the window lets the window manager offer
    bool titleAtFirst = false;                    // the title picture covers the field before START
    bool bricks = false;                          // the border of stage 1 after START
    std::optional<e2e::ExitStatus> status;
    std::string errors;   // standard error, less SDL's notes on its disk driver
    int loudest = 0;      // the loudest sample the game played
    std::string failure;  // why the run could not go on, if it could not
};

StageOneSeen playStageOne(const StageOneRun& run, const std::string& display);

// The Linux game at `program` played on an X server of its own, started from
// a folder under `scratch` that holds nothing of it, by a player who has
// already seen the help; its sound is kept under `scratch` too.
StageOneSeen playFromAnotherFolder(const std::filesystem::path& program,
                                   const std::filesystem::path& scratch);

// A close box, and no minimize or maximize: the window has one size.
inline bool closeBoxOnly(const std::optional<unsigned long>& functions) {
    constexpr unsigned long kMove = 4, kMinimize = 8, kMaximize = 16, kClose = 32;
    return functions && (*functions & (kMove | kMinimize | kMaximize | kClose)) == (kMove | kClose);
}

// What a player sees of a shipped game that plays as it should: its window
// at its size with a close box only, the title, then stage 1's bricks after
// START with its whistle heard, and a close that ends it with status 0 and
// nothing on standard error.
inline void expectPlayedWhole(const StageOneSeen& seen) {
    ASSERT_EQ(seen.failure, "");
    EXPECT_EQ(seen.width, 957);
    EXPECT_EQ(seen.height, 651);
    EXPECT_TRUE(closeBoxOnly(seen.motifFunctions))
        << (seen.motifFunctions ? *seen.motifFunctions : 0) << ": _MOTIF_WM_HINTS functions";
    EXPECT_TRUE(seen.titleAtFirst) << "the title picture covers the field at first";
    EXPECT_TRUE(seen.bricks) << "no border after START";
    ASSERT_TRUE(seen.status) << "the game did not end when its window was closed";
    EXPECT_TRUE(seen.status->exited);
    EXPECT_EQ(seen.status->code, 0);
    EXPECT_EQ(seen.errors, "");
    EXPECT_GT(seen.loudest, 1000) << "the whistle of START was not heard";
}

// A Windows path on Wine's drive Z:, which is the root of this file system.
std::string winePath(const std::filesystem::path& path);

}  // namespace sledloop::package
