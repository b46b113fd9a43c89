// A file that is no playable wave: every call naming it changes nothing,
// and the sounds that are playing go on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "sound/disk_mixer.h"

namespace sledloop::test {
namespace {

// One way to spoil broken.wav: the label names the test instance, and make writes the bad file, or
// nothing, at the given path.
struct BrokenFile {
    std::string_view label;
    void (*make)(const std::filesystem::path& path);
};

// Found by gtest through argument-dependent lookup, so a failing instance prints its label instead
// of the struct's raw bytes.
void PrintTo(const BrokenFile& file, std::ostream* out) {
    *out << file.label;
}

// The seed is fixed, so every run writes the same bytes; each byte is the top eight bits of the
// linear congruential state, because the low bits repeat over short periods.
std::vector<std::uint8_t> noise(std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    std::uint32_t state = 12345;
    for (auto& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return bytes;
}

// A good wave at a level the tests never expect, for cutting up.
std::vector<std::uint8_t> strangeWave() {
    const std::array<std::pair<int, double>, 1> steps{{{4444, 0.5}}};
    return levelWave(steps);
}

// A wave header before 64 MiB and a byte of samples (sparse: no disk taken).
void makeOversized(const std::filesystem::path& path) {
    // Bytes 40 to 43 of the 44-byte header hold the data chunk size, low byte first; 64 MiB plus
    // one is the smallest size over the limit.
    auto bytes = strangeWave();
    const std::uint32_t data = (64u << 20) + 1;
    for (int i = 0; i < 4; ++i)
        bytes[40 + i] = static_cast<std::uint8_t>(data >> (8 * i));
    writeBytes(path, bytes);
    // Growing the file to header plus that size makes the header's claim true; the added bytes
    // read as zeros.
    std::filesystem::resize_file(path, 44 + data);
}

const BrokenFile kBrokenFiles[] = {
    {"Missing", [](const std::filesystem::path&) {}},
    {"Empty", [](const std::filesystem::path& path) { writeBytes(path, {}); }},
    {"RandomBytes", [](const std::filesystem::path& path) { writeBytes(path, noise(65536)); }},
    {"RiffHeaderThenRandomBytes",
     [](const std::filesystem::path& path) {
         auto bytes = noise(65536);
         // Only the first 12 bytes of a real wave, its RIFF opening, so the file looks like a wave
         // until the chunks begin.
         std::copy_n(strangeWave().begin(), 12, bytes.begin());
         writeBytes(path, bytes);
     }},
    {"CutInTheHeader",
     [](const std::filesystem::path& path) {
         auto bytes = strangeWave();
         // 30 bytes ends partway through the format chunk, which runs from byte 12 to byte 36.
         bytes.resize(30);
         writeBytes(path, bytes);
     }},
    {"CutInTheSamples",
     [](const std::filesystem::path& path) {
         auto bytes = strangeWave();
         // The header stays whole but claims more sample bytes than remain.
         bytes.resize(bytes.size() / 2);
         writeBytes(path, bytes);
     }},
    {"DataSizeFarBeyondTheFile",
     [](const std::filesystem::path& path) {
         auto bytes = strangeWave();
         bytes.resize(44 + 4000);
         // Four bytes of 0xF0 make the field 0xF0F0F0F0, about four billion bytes against the 4000
         // present.
         std::fill_n(bytes.begin() + 40, 4, std::uint8_t{0xF0});  // data chunk size
         writeBytes(path, bytes);
     }},
    {"Folder", [](const std::filesystem::path& path) { std::filesystem::create_directory(path); }},
    {"LargerThanAnyWaveOfTheGame", makeOversized},
};

class BrokenFileTest : public DiskMixer, public ::testing::WithParamInterface<BrokenFile> {
  protected:
    // One call to each entry point that takes a file name: effect, music play and music stop.
    void callWithBrokenFile() {
        sound_->playEffect("broken.wav");
        sound_->sendMusicCommand("play \"broken.wav\"");
        sound_->sendMusicCommand("stop \"broken.wav\"");
    }
};

TEST_P(BrokenFileTest, ChangesNothing) {
    // A relative name lands in the working directory, the first folder searched; Missing writes
    // nothing, so no folder has the file.
    GetParam().make("broken.wav");

    const std::size_t quiet = mark();
    callWithBrokenFile();
    settle(quiet + framesOf(0.3));
    EXPECT_EQ(trimmed(effectRuns(quiet)), std::vector<Stretch>{}) << describe(effectRuns(quiet));

    const std::size_t start = mark();
    sound_->sendMusicCommand(kPlayTune);
    sound_->playEffect("long.wav");
    const auto heard = effectAt(kLongEffect, start);
    ASSERT_TRUE(heard);
    // The broken calls come while both sounds play, so a cut effect or a stopped tune would show
    // in the runs.
    callWithBrokenFile();
    // The later of two ends: for example, an effect heard 0.1 s after start ends at 1.6 s, before
    // the tune ends at 2.0 s.
    settle(std::max(*heard + framesOf(kLongSeconds), start + framesOf(2 * kHalfSeconds)));
    EXPECT_EQ(trimmed(effectRuns(start)), kWholeLongEffect) << describe(effectRuns(start));
    EXPECT_EQ(trimmed(musicRuns(start)), kWholeTune) << describe(musicRuns(start));
}

TEST_F(DiskMixer, AWaveOverTheSizeLimitIsSaidOnceAndNeverRead) {
    makeOversized("huge.wav");
    const std::size_t quiet = mark();
    // Six calls name the file, yet the log must hold a single line.
    for (int n = 0; n < 3; ++n) {
        sound_->playEffect("huge.wav");
        sound_->sendMusicCommand("play \"huge.wav\"");
    }
    settle(quiet + framesOf(0.3));
    EXPECT_EQ(trimmed(effectRuns(quiet)), std::vector<Stretch>{}) << describe(effectRuns(quiet));
    const std::string said = log_.str();
    EXPECT_EQ(said, "sledloop: huge.wav is larger than 64 MiB; that sound stays silent\n");
}

// Each label becomes its instance's name suffix, so labels must stay valid gtest names.
INSTANTIATE_TEST_SUITE_P(Sound, BrokenFileTest, ::testing::ValuesIn(kBrokenFiles),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace sledloop::test
