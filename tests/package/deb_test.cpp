// The Debian package as scripts/deb made it: its control fields, a Depends
// that names the package of every library the programs link, installed with
// dpkg into a scratch root and removed again, its desktop entry and
// metainfo as the validators see them, and the installed game started in a
// folder of its own, playing with its sounds.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "package/package_checks.h"
#include "package/stage_one_run.h"

namespace sledloop::package {
namespace {

// Each test reads the one .deb that scripts/deb left in the dist folder.
class DebPackage : public ::testing::Test {
  protected:
    // GTEST_SKIP here skips the test's body, and so does a failed ASSERT. The file name joins
    // string literals, so SLEDLOOP_VERSION must be one.
    void SetUp() override {
        const std::optional<fs::path> dist = distFolder();
        if (!dist) GTEST_SKIP() << "SLEDLOOP_DIST is not set: scripts/deb runs these tests";
        deb_ = *dist / ("sledloop_" SLEDLOOP_VERSION "_amd64.deb");
        ASSERT_TRUE(fs::is_regular_file(deb_)) << deb_ << " is missing: scripts/deb makes it";
    }
    // dpkg-deb ends the value with a newline, which is cut off. "sledloop\n" gives
    // find_last_not_of 7 and keeps 8 characters. A value of only newlines gives npos + 1 = 0, so
    // "". A failed run also gives "".
    std::string field(const char* name) const {
        const std::optional<std::string> value =
            output({"dpkg-deb", "--field", deb_.string(), name});
        return value ? value->substr(0, value->find_last_not_of('\n') + 1) : "";
    }
    // Installs the package into an empty root of its own with dpkg; its
    // dependencies are this machine's business, not the scratch root's.
    void install(const fs::path& root) const {
        // dpkg needs its database folders and a status file inside the root it is given. The
        // ofstream below creates that file empty.
        fs::create_directories(root / "var/lib/dpkg/info");
        fs::create_directories(root / "var/lib/dpkg/updates");
        std::ofstream(root / "var/lib/dpkg/status");
        // An ASSERT failing here returns only from install. The test that called it goes on.
        ASSERT_TRUE(output({"dpkg", "--root=" + root.string(), "--force-depends",
                            "--force-not-root", "--install", deb_.string()}))
            << "dpkg could not install " << deb_;
    }

    fs::path deb_;
};

// Depends must offer the two fonts as alternatives, written exactly this way.
TEST_F(DebPackage, ControlFields) {
    EXPECT_EQ(field("Package"), "sledloop");
    EXPECT_EQ(field("Version"), SLEDLOOP_VERSION);
    EXPECT_EQ(field("Architecture"), "amd64");
    EXPECT_EQ(field("Section"), "games");
    EXPECT_NE(field("Maintainer"), "");
    EXPECT_NE(field("Description"), "");
    EXPECT_NE(field("Depends").find("fonts-ipafont-gothic | fonts-dejavu-core"), std::string::npos)
        << field("Depends");
}

// The packages Depends names, without their versions or alternatives.
std::set<std::string> dependedOn(const std::string& depends) {
    // Splits at ',' into items and each item at '|' into alternatives, keeping the first word of
    // each. "libc6 (>= 2.34), a | b" gives {libc6, a, b}. Every alternative counts as depended on.
    std::set<std::string> names;
    std::istringstream items(depends);
    for (std::string item; std::getline(items, item, ',');) {
        std::istringstream alternatives(item);
        for (std::string alternative; std::getline(alternatives, alternative, '|');) {
            std::istringstream words(alternative);
            std::string name;
            words >> name;
            names.insert(name);
        }
    }
    return names;
}

// The Debian package that holds a library, by its path as the loader found it
// (merged /usr: dpkg may know it by the other name).
std::string packageOf(const std::string& path) {
    // Tried in turn: the path itself, then its other merged-/usr name. "/lib/x/libX.so.N" becomes
    // "/usr/lib/x/libX.so.N". A path not starting with "/lib" loses its first four characters, so
    // "/usr/lib/x/libX.so.N" becomes "/lib/x/libX.so.N".
    for (const std::string& name :
         {path, path.starts_with("/lib") ? "/usr" + path : path.substr(4), path}) {
        // dpkg-query fails when no package owns the path, so the next name is tried. It prints
        // "package: path" or "package:arch: path", and the owner is the text before the first
        // colon.
        if (const std::optional<std::string> owner = output({"dpkg-query", "--search", name}))
            return owner->substr(0, owner->find_first_of(":"));
    }
    return "";
}

// The package is only unpacked, not installed. objdump's dynamic section names each library a
// program needs, and ldd tells where the loader finds it on this machine.
TEST_F(DebPackage, DependsNamesThePackageOfEveryLibraryTheProgramsLink) {
    const Scratch scratch("sledloop-deb");
    ASSERT_TRUE(output({"dpkg-deb", "--extract", deb_.string(), scratch.path().string()}));
    const std::set<std::string> depends = dependedOn(field("Depends"));
    for (const char* program : {"usr/games/sledloop", "usr/games/sledloop-replay"}) {
        SCOPED_TRACE(program);
        const fs::path path = scratch.path() / program;
        const std::optional<std::string> headers = output({"objdump", "-p", path.string()});
        ASSERT_TRUE(headers);
        const std::optional<std::string> found = output({"ldd", path.string()});
        ASSERT_TRUE(found);
        std::istringstream lines(*headers);
        int needed = 0;
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string tag, library;
            // Only lines of the form "NEEDED libX.so.N" count.
            if (!(words >> tag >> library) || tag != "NEEDED") continue;
            ++needed;
            // "\tlibX.so.N => /path/libX.so.N (0x...)"
            const std::size_t at = found->find(library + " => ");
            ASSERT_NE(at, std::string::npos) << library << " is not found:\n" << *found;
            // The 4 skips " => ". The path ends at the space before "(0x...)".
            const std::size_t from = at + library.size() + 4;
            const std::string where = found->substr(from, found->find(' ', from) - from);
            const std::string owner = packageOf(where);
            ASSERT_NE(owner, "") << where << " belongs to no package";
            EXPECT_TRUE(depends.count(owner))
                << library << " comes with " << owner << ", which Depends does not name";
        }
        // A program with no NEEDED found would have passed the loop unchecked.
        EXPECT_GT(needed, 0);
    }
}

TEST_F(DebPackage, InstallsWithDpkgAndIsRemovedWhole) {
    const Scratch scratch("sledloop-deb-root");
    const fs::path root = scratch.path();
    install(root);
    const std::string appId = SLEDLOOP_APP_ID;
    for (const std::string& file : std::vector<std::string>{
             "usr/games/sledloop", "usr/games/sledloop-replay", "usr/games/sledloop-solve",
             "usr/share/doc/sledloop/copyright", "usr/share/applications/" + appId + ".desktop",
             "usr/share/metainfo/" + appId + ".metainfo.xml",
             "usr/share/icons/hicolor/16x16/apps/sledloop.png",
             "usr/share/icons/hicolor/32x32/apps/sledloop.png",
             "usr/share/icons/hicolor/48x48/apps/sledloop.png"})
        EXPECT_TRUE(fs::is_regular_file(root / file)) << file;
    // Each wave file installed must match byte for byte the one in the build folder.
    for (const std::string& wave : waveNames()) {
        EXPECT_EQ(slurp(root / "usr/share/sledloop" / wave),
                  slurp(fs::path(SLEDLOOP_BIN_DIR) / wave))
            << wave << " differs from the one the build made";
    }

    const fs::path entry = root / "usr/share/applications" / (appId + ".desktop");
    const e2e::RunResult desktop =
        e2e::runProgram({"desktop-file-validate", entry.string()}, "", std::chrono::seconds(30));
    // The validator must have ended by itself, with status 0 and no output. Any remark it prints
    // fails the test, warnings included.
    ASSERT_TRUE(desktop.status && desktop.status->exited);
    EXPECT_EQ(desktop.status->code, 0) << desktop.out;
    EXPECT_EQ(desktop.out, "") << "desktop-file-validate has remarks";
    const std::string text = slurp(entry);
    EXPECT_NE(text.find("\nExec=/usr/games/sledloop\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nIcon=sledloop\n"), std::string::npos) << text;

    const fs::path metainfo = root / "usr/share/metainfo" / (appId + ".metainfo.xml");
    const e2e::RunResult appstream =
        e2e::runProgram({"appstreamcli", "validate", "--no-net", "--pedantic", metainfo.string()},
                        "", std::chrono::seconds(60));
    ASSERT_TRUE(appstream.status && appstream.status->exited);
    EXPECT_EQ(appstream.status->code, 0) << appstream.out;
    // With --pedantic on, any pedantic-level remark fails the test.
    EXPECT_EQ(appstream.out.find("pedantic"), std::string::npos) << appstream.out;
    // The launchable ties the metainfo to the desktop entry's id.
    EXPECT_NE(slurp(metainfo).find("<launchable type=\"desktop-id\">" + appId + ".desktop<"),
              std::string::npos);

    const std::string copyright = slurp(root / "usr/share/doc/sledloop/copyright");
    EXPECT_TRUE(
        copyright.starts_with("Format: https://www.debian.org/doc/packaging-manuals/"
                              "copyright-format/1.0/\n"));
    EXPECT_NE(copyright.find("\n\nFiles: *\nCopyright: 2026 The sledloop developers\n"
                             "License: MIT\n"),
              std::string::npos)
        << copyright;
    // The licence's full text must follow in a stand-alone License paragraph.
    EXPECT_NE(copyright.find("\n\nLicense: MIT\n Permission is hereby granted"), std::string::npos)
        << "the licence's text";
    EXPECT_NE(slurp(metainfo).find("<project_license>MIT</project_license>"), std::string::npos);

    ASSERT_TRUE(
        output({"dpkg", "--root=" + root.string(), "--force-not-root", "--remove", "sledloop"}));
    // After removal, both the binary and the whole data folder must be gone.
    EXPECT_FALSE(fs::exists(root / "usr/games/sledloop"));
    EXPECT_FALSE(fs::exists(root / "usr/share/sledloop"));
}

TEST_F(DebPackage, TheInstalledGameStartedAnywherePlaysWithItsSounds) {
    const Scratch scratch("sledloop-deb-play");
    // The root lies inside the scratch folder. The game is given the scratch folder, which is not
    // its own.
    const fs::path root = scratch.path() / "root";
    install(root);
    const StageOneSeen seen = playFromAnotherFolder(root / "usr/games/sledloop", scratch.path());
    expectPlayedWhole(seen);
}

}  // namespace
}  // namespace sledloop::package
