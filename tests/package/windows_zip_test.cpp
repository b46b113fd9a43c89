// The Windows zip as scripts/windows made it, unzipped into a scratch
// folder: what it holds, programs that need nothing but what comes with them
// and with Windows, a replay tool that prints under Wine, to the byte, what
// the Linux one prints, and the game played under Wine on a private X server
// from another folder, with its sounds and fonts found beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

#include "e2e/xvfb.h"
#include "package/package_checks.h"
#include "package/stage_one_run.h"

namespace sledloop::package {
namespace {

const std::string kFolder = "sledloop-" SLEDLOOP_VERSION "-windows-x64";
const std::string kWineRun = SLEDLOOP_SOURCE_DIR "/scripts/wine-run";

class WindowsZip : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::optional<fs::path> dist = distFolder();
        if (!dist) GTEST_SKIP() << "SLEDLOOP_DIST is not set: scripts/windows runs these tests";
        const fs::path zip = *dist / (kFolder + ".zip");
        ASSERT_TRUE(fs::is_regular_file(zip)) << zip << " is missing: scripts/windows makes it";
        ASSERT_TRUE(output({"unzip", "-q", zip.string(), "-d", scratch_.path().string()}));
        game_ = scratch_.path() / kFolder;
        ASSERT_TRUE(fs::is_directory(game_)) << "the zip holds no folder " << kFolder;
    }

    Scratch scratch_{"sledloop-zip"};
    fs::path game_;
};

TEST_F(WindowsZip, HoldsTheGameItsLibrariesSoundsFontsAndLicences) {
    for (const char* file :
         {"sledloop.exe", "sledloop-replay.exe", "SDL2.dll", "SDL2_mixer.dll", "SDL2_ttf.dll",
          "ipagp.ttf", "DejaVuSans.ttf", "README.txt", "licenses/sources.txt"})
        EXPECT_TRUE(fs::is_regular_file(game_ / file)) << file;
    for (const std::string& wave : waveNames()) {
        EXPECT_EQ(slurp(game_ / wave), slurp(fs::path(SLEDLOOP_BIN_DIR) / wave))
            << wave << " differs from the one the Linux build made";
    }
    for (const char* licence :
         {"sdl2", "sdl2_mixer", "sdl2_ttf", "freetype", "zlib", "libpng", "pixman", "cairo",
          "mingw-w64", "gcc-runtime", "fonts-ipafont-gothic", "fonts-dejavu-core"}) {
        const fs::path folder = game_ / "licenses" / licence;
        EXPECT_TRUE(fs::is_directory(folder) && !fs::is_empty(folder))
            << "no licence of " << licence;
    }
    EXPECT_NE(slurp(game_ / "README.txt").find("sledloop " SLEDLOOP_VERSION), std::string::npos);
}

// The DLLs a program imports and the subsystem it asks for, as the PE headers say.
struct Imports {
    std::set<std::string> dlls;  // lower case
    std::string subsystem;
};

Imports importsOf(const fs::path& program) {
    Imports imports;
    const std::optional<std::string> headers =
        output({"x86_64-w64-mingw32-objdump", "-p", program.string()});
    if (!headers) return imports;
    std::istringstream lines(*headers);
    for (std::string line; std::getline(lines, line);) {
        if (const std::size_t at = line.find("DLL Name: "); at != std::string::npos) {
            std::string dll = line.substr(at + 10);
            std::transform(dll.begin(), dll.end(), dll.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            imports.dlls.insert(dll);
        }
        if (line.starts_with("Subsystem")) imports.subsystem = line.substr(line.find('(') + 1);
    }
    return imports;
}

TEST_F(WindowsZip, ProgramsNeedOnlyWhatComesWithThemOrWithWindows) {
    // Windows' own; MinGW's runtimes (libstdc++, libgcc, libwinpthread) are
    // linked into the programs and must not be asked for.
    const std::set<std::string> windows{
        "kernel32.dll", "user32.dll", "gdi32.dll",    "msvcrt.dll",   "advapi32.dll",
        "imm32.dll",    "ole32.dll",  "oleaut32.dll", "setupapi.dll", "shell32.dll",
        "version.dll",  "winmm.dll",  "msimg32.dll"};
    std::set<std::string> shipped;
    for (const auto& entry : fs::directory_iterator(game_)) {
        std::string name = entry.path().filename().string();
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        shipped.insert(name);
    }
    const struct {
        const char* file;
        const char* subsystem;
    } kPrograms[] = {{"sledloop.exe", "Windows GUI)"},
                     {"sledloop-replay.exe", "Windows CUI)"},
                     {"SDL2.dll", "Windows GUI)"},
                     {"SDL2_mixer.dll", "Windows GUI)"},
                     {"SDL2_ttf.dll", "Windows GUI)"}};
    for (const auto& program : kPrograms) {
        SCOPED_TRACE(program.file);
        const Imports imports = importsOf(game_ / program.file);
        ASSERT_FALSE(imports.dlls.empty()) << "no imports read";
        if (std::string(program.file).ends_with(".exe")) {
            EXPECT_EQ(imports.subsystem, program.subsystem);
        }
        for (const std::string& dll : imports.dlls)
            EXPECT_TRUE(windows.count(dll) || shipped.count(dll)) << dll << " does not come along";
    }
}

TEST_F(WindowsZip, ReplayToolPrintsWhatTheLinuxOnePrintsToTheByte) {
    const std::string replay = (game_ / "sledloop-replay.exe").string();
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        const std::string stage = SLEDLOOP_SOURCE_DIR "/tests/stages/stage" + std::to_string(n);
        const fs::path out = scratch_.path() / "out.trace";
        const fs::path err = scratch_.path() / "err.txt";
        // The script by name, and once from standard input.
        std::vector<std::string> argv{kWineRun, replay};
        if (n != 1) argv.push_back(stage + ".txt");
        ASSERT_EQ(sledloop::testing::runProgram(
                      argv, {n == 1 ? stage + ".txt" : "", out.string(), err.string()}),
                  0)
            << slurp(err);
        EXPECT_TRUE(slurp(out) == slurp(stage + ".trace")) << "differs from the golden trace";
        EXPECT_EQ(slurp(err), "");
    }
    const fs::path err = scratch_.path() / "err.txt";
    EXPECT_EQ(sledloop::testing::runProgram({kWineRun, replay, "no-such-script.txt"},
                                            {"", sledloop::testing::kNullDevice, err.string()}),
              1);
    EXPECT_EQ(slurp(err), "sledloop-replay: no-such-script.txt: No such file or directory\n");
}

// The game keeps its settings in %APPDATA%\sledloop, which Wine sets from
// its own prefix, whatever the environment says: the settings of a player
// who has seen the help are put there for the run, and what was there before
// is put back.
class WineSettings {
  public:
    WineSettings() {
        const std::optional<std::string> appData =
            output({kWineRun, "cmd", "/c", "echo %APPDATA%"});
        if (!appData) return;
        const std::string windows = appData->substr(0, appData->find_first_of("\r\n"));
        const std::optional<std::string> unix = output({kWineRun, "winepath", "-u", windows});
        if (!unix) return;
        folder_ = fs::path(unix->substr(0, unix->find_first_of("\r\n"))) / "sledloop";
        kept_ = folder_;
        kept_ += ".kept-by-test";
        std::error_code ignored;
        fs::remove_all(kept_, ignored);
        if (fs::exists(folder_)) fs::rename(folder_, kept_);
        fs::create_directories(folder_);
        std::ofstream(folder_ / "settings.txt") << "help_seen = yes\n";
    }
    ~WineSettings() {
        std::error_code ignored;
        if (folder_.empty()) return;
        fs::remove_all(folder_, ignored);
        if (fs::exists(kept_)) fs::rename(kept_, folder_, ignored);
    }
    WineSettings(const WineSettings&) = delete;
    WineSettings& operator=(const WineSettings&) = delete;
    bool ready() const { return !folder_.empty(); }

  private:
    fs::path folder_, kept_;
};

// A Wine session keeps the X display it started on: the game gets one of its
// own on the test's X server, and none is left on it once it is gone.
class WineSessionOfItsOwn {
  public:
    WineSessionOfItsOwn() { stop(); }
    ~WineSessionOfItsOwn() { stop(); }
    WineSessionOfItsOwn(const WineSessionOfItsOwn&) = delete;
    WineSessionOfItsOwn& operator=(const WineSessionOfItsOwn&) = delete;

  private:
    static void stop() { output({kWineRun, "--stop"}); }
};

TEST_F(WindowsZip, TheGamePlaysUnderWineFromAnotherFolder) {
    const WineSettings settings;
    ASSERT_TRUE(settings.ready()) << "cannot find Wine's %APPDATA%";
    std::string error;
    const auto xvfb = e2e::Xvfb::start(error);
    ASSERT_TRUE(xvfb) << error;
    const WineSessionOfItsOwn session;
    const fs::path elsewhere = scratch_.path() / "elsewhere";
    fs::create_directories(elsewhere);
    const fs::path audio = scratch_.path() / "audio.raw";
    StageOneRun run{
        {kWineRun, (game_ / "sledloop.exe").string()}, {}, elsewhere, winePath(audio), audio};
    run.windowSeconds = 60;
    const StageOneSeen seen = playStageOne(run, xvfb->display());
    expectPlayedWhole(seen);
}

// A windowed program has no console: a game that cannot start says why in a
// message box, and on standard error for whoever asked for it.
TEST_F(WindowsZip, WithoutItsFontsTheGameSaysWhyInAMessageBoxAndOnStandardError) {
    fs::remove(game_ / "ipagp.ttf");
    fs::remove(game_ / "DejaVuSans.ttf");
    std::string error;
    const auto xvfb = e2e::Xvfb::start(error);
    ASSERT_TRUE(xvfb) << error;
    const WineSessionOfItsOwn session;
    const fs::path elsewhere = scratch_.path() / "elsewhere";
    fs::create_directories(elsewhere);
    const fs::path errors = scratch_.path() / "stderr.txt";
    e2e::Process game({{kWineRun, (game_ / "sledloop.exe").string()},
                       {{"DISPLAY", xvfb->display()}},
                       elsewhere.string(),
                       "",
                       errors.string(),
                       -1});
    const e2e::RunResult box =
        e2e::runProgram({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^sledloop$"},
                        xvfb->display(), std::chrono::seconds(60));
    ASSERT_TRUE(box.status && box.status->exited && box.status->code == 0)
        << "no message box; the game said: " << slurp(errors);
    std::string said = slurp(errors);
    said.erase(std::remove(said.begin(), said.end(), '\r'), said.end());
    EXPECT_EQ(said,
              "sledloop: cannot open the window: no usable font (neither IPAPGothic nor DejaVu "
              "Sans is installed)\n");
    // The box's own button ends it, and the game with status 1.
    ASSERT_TRUE(e2e::runProgram(
                    {"xdotool", "key", "--window", box.out.substr(0, box.out.find('\n')), "Return"},
                    xvfb->display(), std::chrono::seconds(10))
                    .status);
    const std::optional<e2e::ExitStatus> status = game.wait(std::chrono::seconds(20));
    ASSERT_TRUE(status) << "the game did not end when its message box was closed";
    EXPECT_TRUE(status->exited);
    EXPECT_EQ(status->code, 1);
}

}  // namespace
}  // namespace sledloop::package
