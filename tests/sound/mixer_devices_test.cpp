// The mixer's device: already taken, missing, the machine's default, or
// one that nobody hears; whichever, at most one line and never a stop.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <utility>

#include "sound/disk_mixer.h"

namespace sledloop::test {
namespace {

// The fixture already holds the mixer, so this second open must fail with one line, and its calls
// and its closing must leave the first working.
TEST_F(DiskMixer, SecondMixerSoundIsSilentAndLeavesTheFirstWorking) {
    std::ostringstream secondLog;
    auto second = MixerSound::open(secondLog);
    EXPECT_FALSE(second->audible());
    EXPECT_EQ(secondLog.str(), "sledloop: no sound: the mixer is already in use\n");

    const std::size_t quiet = mark();
    second->playEffect("long.wav");
    second->sendMusicCommand(kPlayTune);
    // Closed before the first plays, so the check below also shows that destroying the silent
    // instance does not close the first one's audio.
    second.reset();
    settle(quiet + framesOf(0.3));
    EXPECT_EQ(trimmed(effectRuns(quiet)), std::vector<Stretch>{}) << describe(effectRuns(quiet));
    EXPECT_EQ(trimmed(musicRuns(quiet)), std::vector<Stretch>{}) << describe(musicRuns(quiet));

    const std::size_t start = mark();
    sound_->playEffect("short.wav");
    const auto heard = effectAt(kShortEffect, start);
    ASSERT_TRUE(heard);
    settle(*heard + framesOf(kShortSeconds));
    EXPECT_EQ(trimmed(effectRuns(start)),
              (std::vector<Stretch>{{kShortEffect, framesOf(kShortSeconds)}}));
}

// Without the disk driver: calls go to a sink that is silent, or to a device
// that nobody hears.
class OtherDriver : public ::testing::Test {
  protected:
    // Every kind of call, including a missing file, a repeated play and an unknown command; none
    // of them may print.
    void playEverything(MixerSound& sound) {
        const std::array<std::pair<int, double>, 1> steps{{{kLongEffect, 0.2}}};
        writeBytes("a.wav", levelWave(steps));
        sound.playEffect("a.wav");
        sound.playEffect("missing.wav");
        sound.sendMusicCommand("play \"a.wav\"");
        sound.sendMusicCommand("play \"a.wav\"");
        sound.sendMusicCommand("stop \"a.wav\"");
        sound.sendMusicCommand("nonsense");
    }
    ScratchDir scratch_;
};

TEST_F(OtherDriver, NoDeviceGivesOneLineThenSilence) {
    // A driver name SDL does not know, so opening audio fails.
    sledloop::testing::setEnv("SDL_AUDIODRIVER", "no-such-driver");
    std::ostringstream log;
    auto sound = MixerSound::open(log);
    EXPECT_FALSE(sound->audible());
    const std::string line = log.str();
    EXPECT_TRUE(line.starts_with("sledloop: no sound: ")) << line;
    // Exactly one newline, and it ends the text: a single line.
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
    EXPECT_TRUE(line.ends_with('\n'));
    // A failed open must shut the audio subsystem down again instead of leaving it initialised.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "audio left half open";

    playEverything(*sound);
    sound.reset();
    EXPECT_EQ(log.str(), line) << "more than the one line";
}

// Whatever this machine has, or lacks, for sound.
TEST_F(OtherDriver, DefaultDeviceSaysAtMostOneLine) {
    // Unset, so SDL picks the machine's own driver; the test accepts either outcome.
    sledloop::testing::setEnv("SDL_AUDIODRIVER", nullptr);
    ::testing::internal::CaptureStderr();
    auto sound = MixerSound::open();
    playEverything(*sound);
    // Read before the reset, with stderr captured until after it, so anything printed while
    // closing counts too.
    const bool audible = sound->audible();
    sound.reset();
    const std::string printed = ::testing::internal::GetCapturedStderr();
    if (audible) {
        EXPECT_EQ(printed, "");
    } else {
        EXPECT_TRUE(printed.starts_with("sledloop: no sound: ")) << printed;
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    }
}

// SDL's dummy driver opens a device that discards its output, so the mixer counts as audible and
// every call goes through without a word.
TEST_F(OtherDriver, DummyDeviceTakesEveryCallQuietly) {
    sledloop::testing::setEnv("SDL_AUDIODRIVER", "dummy");
    std::ostringstream log;
    auto sound = MixerSound::open(log);
    EXPECT_TRUE(sound->audible());
    playEverything(*sound);
    sound.reset();
    EXPECT_EQ(log.str(), "");
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "audio left open";
}

}  // namespace
}  // namespace sledloop::test
