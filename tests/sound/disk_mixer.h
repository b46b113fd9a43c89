// The mixer under SDL's disk audio driver, whose output the tests read
// back. The test waves hold constant levels, so every output sample tells
// which part of the music and which effect sounded in it.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sdl/audio/mixer_sound.h"
#include "sound/sound_test_support.h"
#include "support/system.h"

namespace sledloop::test {

inline constexpr int kLongEffect = 3000;
inline constexpr int kShortEffect = 6000;
inline constexpr int kFirstHalf = 500;  // of the test tune
inline constexpr int kSecondHalf = 1000;
inline constexpr double kLongSeconds = 1.5;
inline constexpr double kShortSeconds = 0.3;
// Long enough that the test acts within a half even on a busy machine.
inline constexpr double kHalfSeconds = 1.0;
// Past the few buffers that the driver holds between mixing and the file.
inline constexpr std::size_t kSettle = framesOf(0.3);

inline constexpr std::array<int, 3> kMusicLevels{0, kFirstHalf, kSecondHalf};
inline constexpr std::array<int, 3> kEffectLevels{0, kLongEffect, kShortEffect};

inline std::optional<std::pair<int, int>> split(std::int16_t sample) {
    for (const int music : kMusicLevels) {
        for (const int effect : kEffectLevels) {
            if (std::abs(sample - (music + effect)) <= kTolerance) return std::pair{music, effect};
        }
    }
    return std::nullopt;
}

inline std::optional<int> musicPart(std::int16_t sample) {
    const auto parts = split(sample);
    return parts ? std::optional(parts->first) : std::nullopt;
}

inline std::optional<int> effectPart(std::int16_t sample) {
    const auto parts = split(sample);
    return parts ? std::optional(parts->second) : std::nullopt;
}

// Without the silence before and after, whose length depends on the timing.
inline std::vector<Stretch> trimmed(std::vector<Stretch> runs) {
    if (!runs.empty() && runs.back().level == 0) runs.pop_back();
    if (!runs.empty() && runs.front().level == 0) runs.erase(runs.begin());
    return runs;
}

inline const std::vector<Stretch> kWholeTune{{kFirstHalf, framesOf(kHalfSeconds)},
                                             {kSecondHalf, framesOf(kHalfSeconds)}};
inline const std::vector<Stretch> kWholeLongEffect{{kLongEffect, framesOf(kLongSeconds)}};

inline constexpr std::string_view kPlayTune = "play \"tune.wav\"";
inline constexpr std::string_view kStopTune = "stop \"tune.wav\"";

// Strings that are no music command, though some come close to one.
inline const std::vector<std::string_view> kNotCommands{
    "",
    "play",
    "stop",
    "play tune.wav",
    "stop tune.wav",
    "play \"tune.wav",
    "play tune.wav\"",
    "play \"",
    "play \"\"",
    "stop \"\"",
    "PLAY \"tune.wav\"",
    "Stop \"tune.wav\"",
    "play  \"tune.wav\"",
    "stop\t\"tune.wav\"",
    " play \"tune.wav\"",
    "stop \"tune.wav\" ",
    "play \"tune.wav\"\n",
    "play \"tune.wav\"\"",
    "stop \"tu\"ne.wav\"",
    "pause \"tune.wav\"",
    "close \"tune.wav\"",
    "playstop \"tune.wav\"",
    "play \"../tune.wav\"",
    "play \"./tune.wav\"",
    "stop \"..\"",
    "play \"..\\tune.wav\"",
    "play \"C:tune.wav\"",
    std::string_view("play \"tune.wav\0\"", 16),
    std::string_view("stop \"tune.wav\0\"", 16),
};

class DiskMixer : public ::testing::Test {
  protected:
    void SetUp() override {
        sledloop::testing::setEnv("SDL_AUDIODRIVER", "disk");
        sledloop::testing::setEnv("SDL_DISKAUDIOFILE", outputPath().string().c_str());
        // Left unset, the driver waits one buffer's worth of time per buffer,
        // as a sound card would; 0 would race through the sounds faster than
        // the test can act on them.
        sledloop::testing::setEnv("SDL_DISKAUDIODELAY", nullptr);
        // As the game has them: the working directory (the scratch folder),
        // then beside the program, then the installed data folder.
        sound_ = MixerSound::open(log_, {{}, besidePath(), installedPath()});
        ASSERT_TRUE(sound_->audible()) << log_.str();
        EXPECT_EQ(log_.str(), "");
        int rate = 0;
        Uint16 format = 0;
        int channels = 0;
        ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
        ASSERT_EQ(rate, kRate);
        ASSERT_EQ(format, AUDIO_S16LSB);
        ASSERT_EQ(channels, 2);

        writeLevels("long.wav", {{kLongEffect, kLongSeconds}});
        writeLevels("short.wav", {{kShortEffect, kShortSeconds}});
        writeLevels("tune.wav", {{kFirstHalf, kHalfSeconds}, {kSecondHalf, kHalfSeconds}});
    }

    void TearDown() override { sound_.reset(); }

    std::filesystem::path outputPath() const { return scratch_.path() / "mixed.raw"; }
    std::filesystem::path besidePath() const { return scratch_.path() / "beside"; }
    std::filesystem::path installedPath() const { return scratch_.path() / "installed"; }

    static void writeLevels(const std::filesystem::path& name,
                            std::initializer_list<std::pair<int, double>> steps) {
        writeBytes(name, levelWave(std::vector(steps)));
    }

    // Frames on disk now: what a call makes after this sounds after it.
    std::size_t mark() { return out_.frames(); }

    // The first frame from `from` on where the music, or the effect, is at `level`.
    std::optional<std::size_t> musicAt(int level, std::size_t from) {
        return out_.waitFor(from, [level](std::int16_t s) { return musicPart(s) == level; });
    }
    std::optional<std::size_t> effectAt(int level, std::size_t from) {
        return out_.waitFor(from, [level](std::int16_t s) { return effectPart(s) == level; });
    }

    void settle(std::size_t frame) { ASSERT_TRUE(out_.waitForFrames(frame + kSettle)); }

    std::vector<Stretch> musicRuns(std::size_t from) const {
        return runsOf(std::span(out_.samples()).subspan(from), musicPart);
    }
    std::vector<Stretch> effectRuns(std::size_t from) const {
        return runsOf(std::span(out_.samples()).subspan(from), effectPart);
    }

    ScratchDir scratch_;
    DiskOutput out_{outputPath()};
    std::ostringstream log_;
    std::unique_ptr<MixerSound> sound_;
};

}  // namespace sledloop::test
