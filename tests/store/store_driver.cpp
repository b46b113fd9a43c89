// A copy of the game's keeping of files, as a process of its own, for the
// tests that run several copies side by side or stop one mid-save.
//
//   store_driver progress DATA STAGE TRIES READY GO   tries and a clear of STAGE
//   store_driver settings CONFIG WHICH TIMES READY GO  sets its own setting, then toggles one
//   store_driver clear DATA STOP                       a clear of stage 1 at 63, stopped at STOP:
//                                                      "replay" (progress saved, replay not),
//                                                      "temporary" or "replaced" (in its first
//                                                      write)
//
// READY is made once the files are read; the copy then waits for GO to exist,
// so that every copy has read the files before any writes.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "platform/player/progress.h"
#include "platform/player/replay_files.h"
#include "platform/store/safe_write.h"
#include "platform/store/settings.h"

namespace fs = std::filesystem;
using namespace sledloop;

namespace {

void readyThenWait(const char* ready, const char* go) {
    std::ofstream(ready) << "ready\n";
    while (!fs::exists(go))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

store::SaveStep stopAt = store::SaveStep::TemporaryWritten;

// Dies as a crash would: no destructor, no flush.
void stop(store::SaveStep step, const fs::path&) {
    if (step == stopAt) std::_Exit(3);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "progress" && argc == 7) {
        player::Progress progress(fs::path(argv[2]), std::cerr);
        const int stage = std::atoi(argv[3]);
        readyThenWait(argv[5], argv[6]);
        for (int n = std::atoi(argv[4]); n > 0; --n)
            progress.countTry(stage);
        progress.recordClear(stage, 50 + stage);
        return 0;
    }
    if (mode == "settings" && argc == 7) {
        store::Settings settings(fs::path(argv[2]), std::cerr);
        const bool first = std::strcmp(argv[3], "zoom") == 0;
        readyThenWait(argv[5], argv[6]);
        if (first) {
            settings.setZoom(3);
        } else {
            settings.setFullscreen(true);
        }
        for (int n = std::atoi(argv[4]); n > 0; --n) {
            if (first) {
                settings.setSoundOn(!settings.soundOn());
            } else {
                settings.setHelpSeen(!settings.helpSeen());
            }
        }
        return 0;
    }
    if (mode == "clear" && argc == 4) {
        const std::string at = argv[3];
        player::Progress progress(fs::path(argv[2]), std::cerr);
        if (at == "temporary" || at == "replaced") {
            stopAt =
                at == "temporary" ? store::SaveStep::TemporaryWritten : store::SaveStep::Replaced;
            store::setSaveStepHook(stop);
        }
        const bool best = progress.recordClear(1, 63);
        if (at == "replay") std::_Exit(3);
        player::saveClearReplay(fs::path(argv[2]) / "replays", 1, 63, "load\n", best);
        return 0;
    }
    std::fputs("usage: see store_driver.cpp\n", stderr);
    return 2;
}
