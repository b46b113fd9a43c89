// The build installed with `cmake --install`, as a player or a packager
// does, and started in a folder of its own: it finds its wave files in the
// data folder of its installation, from its own place, and plays them; with
// that folder gone, it plays in silence and says nothing about it.
#include <gtest/gtest.h>

#include "package/package_checks.h"
#include "package/stage_one_run.h"

namespace sledloop::package {
namespace {

TEST(InstalledCopy, StartedInAnyFolderFindsItsSoundsThroughItsOwnPlace) {
    const struct {
        const char* name;
        bool removeData;
        bool heard;
    } kCases[] = {{"installed", false, true}, {"data folder removed", true, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const Scratch scratch("sledloop-installed");
        const fs::path prefix = scratch.path() / "prefix";
        ASSERT_TRUE(
            output({"cmake", "--install", SLEDLOOP_BUILD_DIR, "--prefix", prefix.string()}));
        const fs::path data = prefix / "share" / "sledloop";
        for (const std::string& wave : waveNames())
            ASSERT_TRUE(fs::is_regular_file(data / wave)) << wave;
        if (c.removeData) fs::remove_all(data);
        const StageOneSeen seen =
            playFromAnotherFolder(prefix / SLEDLOOP_INSTALL_BINDIR / "sledloop", scratch.path());
        ASSERT_EQ(seen.failure, "");
        EXPECT_TRUE(seen.bricks) << "no border after START";
        ASSERT_TRUE(seen.status) << "the game did not end when its window was closed";
        EXPECT_TRUE(seen.status->exited);
        EXPECT_EQ(seen.status->code, 0);
        EXPECT_EQ(seen.errors, "");
        if (c.heard) {
            EXPECT_GT(seen.loudest, 1000) << "the whistle of START was not heard";
        } else {
            EXPECT_EQ(seen.loudest, 0);
        }
    }
}

}  // namespace
}  // namespace sledloop::package
