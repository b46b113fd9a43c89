// The replay tool's reading of its script: bounded in line length and in
// size whatever comes in, and a failed write of its output said.
#include <gtest/gtest.h>

#include <fstream>

#include "support/system.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Reads a whole file in binary; a file that cannot be opened yields an empty string.
std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct ToolRun {
    int status;
    std::string err;
};

class ReplayReaderTest : public ::testing::Test {
  protected:
    // Writes the script, runs the replay tool on it with output sent to out, or to the null device
    // when out is empty, and errors to err.txt, then returns the exit status and error text.
    ToolRun run(const std::string& script, const std::string& out = "") {
        const fs::path file = folder_.path() / "script.txt";
        std::ofstream(file, std::ios::binary) << script;
        const fs::path err = folder_.path() / "err.txt";
        const int status = sledloop::testing::runProgram(
            {SLEDLOOP_REPLAY, file.string()},
            {"", out.empty() ? sledloop::testing::kNullDevice : out, err.string()});
        return {status, slurp(err)};
    }
    sledloop::testing::TempFolder folder_{"replay-reader"};
};

TEST_F(ReplayReaderTest, ALineLongerThanAnyEventIsMalformedAndQuotedShort) {
    // "#" plus 4095 bytes makes 4096, the longest line accepted.
    const std::string longest = "#" + std::string(4095, 'x');
    EXPECT_EQ(run("load\n" + longest + "\nstate\n").status, 0) << "4096 bytes is a line";

    const ToolRun tooLong = run("load\nwait 1\n" + std::string(50 << 20, 'y') + "\nstate\n");
    EXPECT_EQ(tooLong.status, 2);
    EXPECT_EQ(tooLong.err, "sledloop-replay: line 3: longer than 4096 bytes: \"" +
                               std::string(40, 'y') + "\"...\n");
}

TEST_F(ReplayReaderTest, AnInputPastTheSizeLimitStopsWithStatusOne) {
    std::string script = "load\n";
    const std::string comment = "# " + std::string(1000, 'c') + "\n";
    // Grows the script past 16 << 20 bytes, which is 16777216; a size overrun exits with 1, unlike
    // the 2 of a malformed line.
    while (script.size() <= (std::size_t{16} << 20))
        script += comment;
    const ToolRun endless = run(script);
    EXPECT_EQ(endless.status, 1);
    EXPECT_NE(endless.err.find("longer than 16777216 bytes"), std::string::npos) << endless.err;
}

#if defined(__linux__)
TEST_F(ReplayReaderTest, AnOutputThatCannotBeWrittenIsSaid) {
    // Every write to /dev/full fails, so the tool must report the system's reason and exit with 1.
    const ToolRun full = run("load\nstate\n", "/dev/full");
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "sledloop-replay: cannot write the output: No space left on device\n");
}
#endif

}  // namespace
