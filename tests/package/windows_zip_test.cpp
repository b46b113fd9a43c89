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
#include "package/pe_resources.h"
#include "package/stage_one_run.h"
#include "pictures/pictures.h"

namespace sledloop::package {
namespace {

// The name of the folder the zip must unpack to, and the stem of the zip file itself.
const std::string kFolder = "sledloop-" SLEDLOOP_VERSION "-windows-x64";
// Every Windows program here runs through this script, cmd and winepath included, and --stop ends
// a Wine session.
const std::string kWineRun = SLEDLOOP_SOURCE_DIR "/scripts/wine-run";

class WindowsZip : public ::testing::Test {
  protected:
    // Skips when SLEDLOOP_DIST is unset, then unzips a fresh copy into this test's own scratch
    // folder, so the test that deletes the fonts does not affect the others.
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
    for (const char* file : {"sledloop.exe", "sledloop-replay.exe", "sledloop-solve.exe",
                             "SDL2.dll", "SDL2_mixer.dll", "SDL2_ttf.dll", "ipagp.ttf",
                             "DejaVuSans.ttf", "README.txt", "LICENSE.txt", "licenses/sources.txt"})
        EXPECT_TRUE(fs::is_regular_file(game_ / file)) << file;
    // Each sound file must match the Linux build's byte for byte, so both packages play the same
    // sounds.
    for (const std::string& wave : waveNames()) {
        EXPECT_EQ(slurp(game_ / wave), slurp(fs::path(SLEDLOOP_BIN_DIR) / wave))
            << wave << " differs from the one the Linux build made";
    }
    for (const char* licence : {"sdl2", "sdl2_mixer", "sdl2_ttf", "freetype", "mingw-w64",
                                "gcc-runtime", "fonts-ipafont-gothic", "fonts-dejavu-core"}) {
        const fs::path folder = game_ / "licenses" / licence;
        EXPECT_TRUE(fs::is_directory(folder) && !fs::is_empty(folder))
            << "no licence of " << licence;
    }
    const std::string readme = slurp(game_ / "README.txt");
    EXPECT_NE(readme.find("sledloop " SLEDLOOP_VERSION), std::string::npos);
    EXPECT_NE(readme.find("released under the MIT licence"), std::string::npos) << readme;
    // The search string spells out CRLF line ends, so the licence text must use them.
    EXPECT_NE(slurp(game_ / "LICENSE.txt")
                  .find("MIT License\r\n\r\nCopyright (c) 2026 The sledloop developers\r\n"),
              std::string::npos);
}

// The DLLs a program imports and the subsystem it asks for, as the PE headers say.
struct Imports {
    std::set<std::string> dlls;  // lower case
    // Everything after the first '(' of objdump's Subsystem line, closing ')' included, e.g.
    // "Windows GUI)".
    std::string subsystem;
};

// Runs objdump -p and scans its text: each "DLL Name: " line adds the rest of the line in lower
// case. When objdump gives no output the result is empty, which the caller reports as no imports
// read.
Imports importsOf(const fs::path& program) {
    Imports imports;
    const std::optional<std::string> headers =
        output({"x86_64-w64-mingw32-objdump", "-p", program.string()});
    if (!headers) return imports;
    std::istringstream lines(*headers);
    for (std::string line; std::getline(lines, line);) {
        if (const std::size_t at = line.find("DLL Name: "); at != std::string::npos) {
            // 10 is the length of "DLL Name: ".
            std::string dll = line.substr(at + 10);
            std::transform(dll.begin(), dll.end(), dll.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            imports.dlls.insert(dll);
        }
        // If the line has no '(', find gives npos, npos + 1 wraps to 0, and the whole line is
        // kept.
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
    // The folder's file names, lower-cased to match the lower-cased imports.
    std::set<std::string> shipped;
    for (const auto& entry : fs::directory_iterator(game_)) {
        std::string name = entry.path().filename().string();
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        shipped.insert(name);
    }
    // The expected subsystem strings end in ')' because importsOf keeps it.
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
        // An empty set means objdump read nothing, not that the file imports nothing, so the
        // checks for this file stop here.
        ASSERT_FALSE(imports.dlls.empty()) << "no imports read";
        // Only the executables' subsystems are compared; the DLLs are checked for their imports
        // alone.
        if (std::string(program.file).ends_with(".exe")) {
            EXPECT_EQ(imports.subsystem, program.subsystem);
        }
        for (const std::string& dll : imports.dlls)
            EXPECT_TRUE(windows.count(dll) || shipped.count(dll)) << dll << " does not come along";
    }
}

// A parse failure is recorded as a test failure and yields an empty list, so later lookups find
// nothing.
std::vector<Resource> resourcesOfTheGame(const fs::path& game) {
    std::string error;
    std::optional<std::vector<Resource>> resources = resourcesOf(slurp(game), error);
    EXPECT_TRUE(resources) << error;
    return resources ? *resources : std::vector<Resource>{};
}

// The first resource with this type and numeric id, or null.
const Resource* findResource(const std::vector<Resource>& all, std::uint32_t type,
                             std::uint32_t id) {
    for (const Resource& r : all) {
        if (r.type == type && r.id == id) return &r;
    }
    return nullptr;
}

// Little-endian reads as in PE and icon headers, e.g. bytes 0x34 0x12 give 0x1234; at() throws
// std::out_of_range past the end.
std::uint32_t u16At(const std::string& b, std::size_t at) {
    return static_cast<unsigned char>(b.at(at)) | static_cast<unsigned char>(b.at(at + 1)) << 8;
}
std::uint32_t u32At(const std::string& b, std::size_t at) {
    return u16At(b, at) | u16At(b, at + 2) << 16;
}

// One image of the icon against the window icon's picture of its size: the
// 24-bit ones pixel for pixel, the 16-colour ones near it on average; no
// pixel transparent.
void expectIconImage(const std::string& image, int size, int bits) {
    SCOPED_TRACE(std::to_string(size) + " x " + std::to_string(size) + ", " + std::to_string(bits) +
                 " bits");
    ASSERT_GE(image.size(), 40u);
    // The height counts the colour bitmap and the AND mask together, hence twice the size.
    EXPECT_EQ(u32At(image, 4), static_cast<std::uint32_t>(size));
    EXPECT_EQ(u32At(image, 8), static_cast<std::uint32_t>(2 * size)) << "colours and mask";
    ASSERT_EQ(u16At(image, 14), static_cast<std::uint32_t>(bits));
    // The header's own size, at offset 0, is where the palette begins; only 4-bit images have one,
    // of 16 four-byte entries.
    const std::size_t paletteAt = u32At(image, 0);
    const std::size_t pixelsAt = paletteAt + (bits == 4 ? 16 * 4 : 0);
    // Rows are padded to 4 bytes: a 16-pixel 4-bit row is (64 + 31) / 32 * 4 = 8 bytes, a 48-pixel
    // 24-bit row is 144, and the 1-bit mask row of 16 pixels is 4.
    const std::size_t colourRow = static_cast<std::size_t>((size * bits + 31) / 32 * 4);
    const std::size_t maskRow = static_cast<std::size_t>((size + 31) / 32 * 4);
    const std::size_t maskAt = pixelsAt + colourRow * static_cast<std::size_t>(size);
    // The image must end exactly after the mask, e.g. 32 x 32 at 4 bits with a 40-byte header: 40
    // + 64 + 16 * 32 + 4 * 32 = 744 bytes.
    ASSERT_EQ(image.size(), maskAt + maskRow * static_cast<std::size_t>(size));
    const pictures::Image& expected = pictures::windowIcon(size);
    double error = 0;
    for (int y = 0; y < size; ++y) {
        // Bitmap rows are stored bottom up, so picture row y is stored row size - 1 - y.
        const std::size_t row = pixelsAt + colourRow * static_cast<std::size_t>(size - 1 - y);
        for (int x = 0; x < size; ++x) {
            // 24-bit pixels are three bytes in blue, green, red order.
            std::size_t at = row + static_cast<std::size_t>(x) * 3;
            if (bits == 4) {
                // Two 4-bit pixels share a byte, the left one in the high nibble; the nibble
                // indexes the palette, whose entries are also blue, green, red.
                const unsigned pair = static_cast<unsigned char>(image[row + x / 2]);
                at = paletteAt + 4 * (x % 2 == 0 ? pair >> 4 : pair & 0xF);
            }
            const auto got = pictures::argb(static_cast<std::uint8_t>(image[at + 2]),
                                            static_cast<std::uint8_t>(image[at + 1]),
                                            static_cast<std::uint8_t>(image[at]));
            const pictures::Argb want = expected.at(x, y);
            if (bits == 24) {
                ASSERT_EQ(got, want) << "at " << x << ", " << y;
            } else {
                error += std::abs(pictures::redOf(got) - pictures::redOf(want)) +
                         std::abs(pictures::greenOf(got) - pictures::greenOf(want)) +
                         std::abs(pictures::blueOf(got) - pictures::blueOf(want));
            }
        }
    }
    // For 24-bit images error stays 0, so this matters only in 16 colours, where the mean absolute
    // difference per channel may be at most 8.
    EXPECT_LE(error / (3.0 * size * size), 8.0) << "mean error of a channel in 16 colours";
    // Every mask byte must be zero, since a set AND bit would let the background show through.
    EXPECT_EQ(image.find_first_not_of('\0', maskAt), std::string::npos)
        << "a transparent pixel in the mask";
}

TEST_F(WindowsZip, TheGameCarriesTheWindowIconInItsFourImages) {
    const std::vector<Resource> resources = resourcesOfTheGame(game_ / "sledloop.exe");
    std::vector<const Resource*> groups;
    for (const Resource& r : resources) {
        if (r.type == kResourceIconGroup) groups.push_back(&r);
    }
    ASSERT_EQ(groups.size(), 1u) << "one icon, the program's";
    const std::string& group = groups.front()->bytes;
    ASSERT_GE(group.size(), 6u);
    // The group header: a type word at 2 (1 for icons) and an image count at 4, followed by one
    // 14-byte entry per image.
    EXPECT_EQ(u16At(group, 2), 1u) << "an icon, not a pointer";
    ASSERT_EQ(u16At(group, 4), 4u) << "images";
    // A 6-byte header plus 4 entries of 14 bytes makes 62.
    ASSERT_EQ(group.size(), 6u + 4u * 14u);
    const struct { int size, bits; } kImages[] = {{48, 24}, {32, 24}, {32, 4}, {16, 4}};
    for (std::size_t i = 0; i < 4; ++i) {
        // In each entry, byte 0 is the width, the word at 6 the bit count, the dword at 8 the
        // image size and the word at 12 the id of its icon resource.
        const std::size_t entry = 6 + 14 * i;
        const int size = static_cast<unsigned char>(group[entry]);
        const int bits = static_cast<int>(u16At(group, entry + 6));
        EXPECT_EQ(size, kImages[i].size) << "image " << i;
        EXPECT_EQ(bits, kImages[i].bits) << "image " << i;
        const Resource* image = findResource(resources, kResourceIcon, u16At(group, entry + 12));
        ASSERT_NE(image, nullptr) << "image " << i << " is missing";
        EXPECT_EQ(image->bytes.size(), u32At(group, entry + 8));
        expectIconImage(image->bytes, size, bits);
    }
}

TEST_F(WindowsZip, TheGameCarriesItsVersionInJapaneseWithTheUnicodeCodePage) {
    const std::vector<Resource> resources = resourcesOfTheGame(game_ / "sledloop.exe");
    const Resource* version = findResource(resources, kResourceVersion, 1);
    ASSERT_NE(version, nullptr) << "no version information";
    std::string error;
    const std::optional<VersionNode> root = parseVersion(version->bytes, error);
    ASSERT_TRUE(root) << error;
    EXPECT_EQ(root->key, "VS_VERSION_INFO");
    // The fixed part: its signature, then file and product version 1.0.0.0.
    ASSERT_EQ(root->value.size(), 52u);
    EXPECT_EQ(u32At(root->value, 0), 0xFEEF04BDu);
    EXPECT_EQ(u32At(root->value, 8), 0x00010000u);
    EXPECT_EQ(u32At(root->value, 12), 0u);
    EXPECT_EQ(u32At(root->value, 16), 0x00010000u);
    EXPECT_EQ(u32At(root->value, 20), 0u);

    const VersionNode* strings = root->child("StringFileInfo");
    ASSERT_NE(strings, nullptr);
    // The key is language 0x0411 followed by code page 0x04b0, which is 1200.
    const VersionNode* japanese = strings->child("041104b0");
    ASSERT_NE(japanese, nullptr) << "no strings in Japanese with the Unicode code page";
    for (const auto& [key, value] : {std::pair{"FileVersion", "1.00"},
                                     {"ProductVersion", "1.00"},
                                     {"InternalName", "sledloop"},
                                     {"OriginalFilename", "sledloop.exe"}}) {
        const VersionNode* node = japanese->child(key);
        ASSERT_NE(node, nullptr) << key;
        EXPECT_TRUE(node->text) << key;
        EXPECT_EQ(node->value, value) << key;
    }
    const VersionNode* variables = root->child("VarFileInfo");
    ASSERT_NE(variables, nullptr);
    const VersionNode* translation = variables->child("Translation");
    ASSERT_NE(translation, nullptr);
    // The same language and code page as two little-endian words.
    EXPECT_EQ(translation->value, std::string("\x11\x04\xB0\x04", 4)) << "0x0411, 1200";
}

TEST_F(WindowsZip, ReplayToolPrintsWhatTheLinuxOnePrintsToTheByte) {
    const std::string replay = (game_ / "sledloop-replay.exe").string();
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(n);
        // Each stage n has a script stageN.txt and the trace it must give, stageN.trace.
        const std::string stage = SLEDLOOP_SOURCE_DIR "/tests/stages/stage" + std::to_string(n);
        const fs::path out = scratch_.path() / "out.trace";
        const fs::path err = scratch_.path() / "err.txt";
        // The script by name, and once from standard input.
        std::vector<std::string> argv{kWineRun, replay};
        // Stage 1's script comes on standard input with no argument; stages 2 to 9 name it on the
        // command line, so both ways of reading are covered.
        if (n != 1) argv.push_back(stage + ".txt");
        ASSERT_EQ(sledloop::testing::runProgram(
                      argv, {n == 1 ? stage + ".txt" : "", out.string(), err.string()}),
                  0)
            << slurp(err);
        // Compared with == inside EXPECT_TRUE, so a mismatch does not print both whole traces.
        EXPECT_TRUE(slurp(out) == slurp(stage + ".trace")) << "differs from the golden trace";
        EXPECT_EQ(slurp(err), "");
    }
    const fs::path err = scratch_.path() / "err.txt";
    EXPECT_EQ(sledloop::testing::runProgram({kWineRun, replay, "no-such-script.txt"},
                                            {"", sledloop::testing::kNullDevice, err.string()}),
              1);
    // A missing script must end with status 1 and one message naming it, ended by a bare newline
    // even under Wine.
    EXPECT_EQ(slurp(err), "sledloop-replay: no-such-script.txt: No such file or directory\n");
}

// The game keeps its settings in %APPDATA%\sledloop, which Wine sets from
// its own prefix, whatever the environment says: the settings of a player
// who has seen the help are put there for the run, and what was there before
// is put back.
class WineSettings {
  public:
    // Asks Wine's cmd for %APPDATA%, keeps its first line, and turns it into a Unix path with
    // winepath -u. If either step gives no output, folder_ stays empty, ready() is false and the
    // destructor does nothing.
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
        // A leftover kept_ folder is removed first, so the rename below has a free target.
        fs::remove_all(kept_, ignored);
        // Existing settings are moved aside, not deleted, and the destructor moves them back.
        if (fs::exists(folder_)) fs::rename(folder_, kept_);
        fs::create_directories(folder_);
        // The game then starts as a player who has already seen the help.
        std::ofstream(folder_ / "settings.txt") << "help_seen = yes\n";
    }
    ~WineSettings() {
        std::error_code ignored;
        if (folder_.empty()) return;
        // The test's folder goes first so kept_ can be renamed into its place; with nothing kept
        // the folder simply disappears.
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
    // Stops any session both on entry and on exit, so the game's session starts on the test's
    // display and does not outlive it.
    WineSessionOfItsOwn() { stop(); }
    ~WineSessionOfItsOwn() { stop(); }
    WineSessionOfItsOwn(const WineSessionOfItsOwn&) = delete;
    WineSessionOfItsOwn& operator=(const WineSessionOfItsOwn&) = delete;

  private:
    // The script's output and success are ignored.
    static void stop() { output({kWineRun, "--stop"}); }
};

TEST_F(WindowsZip, TheGamePlaysUnderWineFromAnotherFolder) {
    // Declared first so it is destroyed last, after the Wine session and the X server have gone,
    // and the settings are put back only once nothing is running.
    const WineSettings settings;
    ASSERT_TRUE(settings.ready()) << "cannot find Wine's %APPDATA%";
    std::string error;
    const auto xvfb = e2e::Xvfb::start(error);
    ASSERT_TRUE(xvfb) << error;
    // Created after the X server so it is destroyed before it, ending the session while its
    // display still exists.
    const WineSessionOfItsOwn session;
    const fs::path elsewhere = scratch_.path() / "elsewhere";
    fs::create_directories(elsewhere);
    const fs::path audio = scratch_.path() / "audio.raw";
    // No extra environment: WineSettings prepares the player instead, the game is given the Wine
    // form of the audio path, and the test reads the Unix one.
    StageOneRun run{
        {kWineRun, (game_ / "sledloop.exe").string()}, {}, elsewhere, winePath(audio), audio};
    // Overrides the 20-second default so Wine has time to bring up its first window.
    run.windowSeconds = 60;
    const StageOneSeen seen = playStageOne(run, xvfb->display());
    expectPlayedWhole(seen);
}

// A windowed program has no console: a game that cannot start says why in a
// message box, and on standard error for whoever asked for it.
TEST_F(WindowsZip, WithoutItsFontsTheGameSaysWhyInAMessageBoxAndOnStandardError) {
    // With both fonts gone the game has none it can use, which must stop it before its window
    // opens.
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
    // The window found by this title search is the message box, since the game stops before
    // opening its own window.
    const e2e::RunResult box =
        e2e::runProgram({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^sledloop$"},
                        xvfb->display(), std::chrono::seconds(60));
    ASSERT_TRUE(box.status && box.status->exited && box.status->code == 0)
        << "no message box; the game said: " << slurp(errors);
    std::string said = slurp(errors);
    // Carriage returns are dropped so that CRLF line ends from the Windows program compare equal.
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
