// The sound calls on the real mixer, with SDL's disk audio driver writing the
// mixed output to a file that the tests read back. The test waves hold
// constant levels, so every output sample tells which part of the music and
// which effect sounded in it.
#include "platform/sdl/audio/mixer_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sdl/audio/music_command.h"
#include "sound/sound_test_support.h"

namespace sledloop::test {
namespace {

// With the tune's levels, the nine music-plus-effect sums are 0, 500, 1000, 3000, 3500, 4000,
// 6000, 6500 and 7000. They lie at least 500 apart, so no sample is within kTolerance of two sums
// while kTolerance stays under 250.
constexpr int kLongEffect = 3000;
constexpr int kShortEffect = 6000;
constexpr int kFirstHalf = 500;  // of the test tune
constexpr int kSecondHalf = 1000;
// The long effect lasts five times as long as the short one, which leaves the tests time to start
// the short one while the long one still sounds.
constexpr double kLongSeconds = 1.5;
constexpr double kShortSeconds = 0.3;
// Long enough that the test acts within a half even on a busy machine.
constexpr double kHalfSeconds = 1.0;
// Past the few buffers that the driver holds between mixing and the file.
constexpr std::size_t kSettle = framesOf(0.3);

// Level 0 stands for silence in either part, and trimmed drops it at the ends of a run list.
constexpr std::array<int, 3> kMusicLevels{0, kFirstHalf, kSecondHalf};
constexpr std::array<int, 3> kEffectLevels{0, kLongEffect, kShortEffect};

// Returns the music and effect levels whose sum lies within kTolerance of the sample. For example,
// 3500 gives {500, 3000} and 7000 gives {1000, 6000}. A sample near no sum, such as 2000, gives
// nullopt. Because the sums are distinct, the loop order does not change the answer.
std::optional<std::pair<int, int>> split(std::int16_t sample) {
    for (const int music : kMusicLevels) {
        for (const int effect : kEffectLevels) {
            if (std::abs(sample - (music + effect)) <= kTolerance) return std::pair{music, effect};
        }
    }
    return std::nullopt;
}

// Takes the music level of the split and passes nullopt through. An empty optional never equals an
// int, so such a sample matches no level in musicAt.
std::optional<int> musicPart(std::int16_t sample) {
    const auto parts = split(sample);
    return parts ? std::optional(parts->first) : std::nullopt;
}

// The effect counterpart of musicPart, with the same rule for samples that split into nothing.
std::optional<int> effectPart(std::int16_t sample) {
    const auto parts = split(sample);
    return parts ? std::optional(parts->second) : std::nullopt;
}

// Without the silence before and after, whose length depends on the timing.
std::vector<Stretch> trimmed(std::vector<Stretch> runs) {
    // Drops at most one silent run at each end, the back one first. A list holding only silence,
    // {0 x n}, empties, and the front check then sees nothing. Inner silence, such as the gap
    // between two plays of the tune, stays.
    if (!runs.empty() && runs.back().level == 0) runs.pop_back();
    if (!runs.empty() && runs.front().level == 0) runs.erase(runs.begin());
    return runs;
}

// Frame counts are exact, so a mixed tune that is even one frame longer or shorter in either half
// fails the comparison.
const std::vector<Stretch> kWholeTune{{kFirstHalf, framesOf(kHalfSeconds)},
                                      {kSecondHalf, framesOf(kHalfSeconds)}};
// The long effect played to its end with nothing cutting it.
const std::vector<Stretch> kWholeLongEffect{{kLongEffect, framesOf(kLongSeconds)}};

// The bare name resolves in the scratch folder, which ScratchDir makes the working directory.
constexpr std::string_view kPlayTune = "play \"tune.wav\"";
constexpr std::string_view kStopTune = "stop \"tune.wav\"";

// Strings that are no music command, though some come close to one.
const std::vector<std::string_view> kNotCommands{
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
    std::string_view("play \"tune.wav\0\"", 16),
    std::string_view("stop \"tune.wav\0\"", 16),
};

// Each accepted text yields its verb and the file between the quotes, blanks inside included.
// Every text in kNotCommands must parse to nothing.
TEST(MusicCommand, ReadsVerbBlankAndQuotedBareName) {
    const struct {
        std::string_view text;
        MusicVerb verb;
        std::string_view file;
    } kCommands[] = {
        {"play \"bgm.wav\"", MusicVerb::Play, "bgm.wav"},
        {"stop \"bgm.wav\"", MusicVerb::Stop, "bgm.wav"},
        {"play \"my tune.wav\"", MusicVerb::Play, "my tune.wav"},
        {"stop \"x\"", MusicVerb::Stop, "x"},
    };
    for (const auto& command : kCommands) {
        const auto parsed = parseMusicCommand(command.text);
        ASSERT_TRUE(parsed) << command.text;
        EXPECT_EQ(parsed->verb, command.verb) << command.text;
        EXPECT_EQ(parsed->file, command.file) << command.text;
    }
    // Printing quotes around each rejected text makes empty and blank-edged cases visible in a
    // failure message.
    for (const std::string_view text : kNotCommands) {
        EXPECT_FALSE(parseMusicCommand(text)) << '"' << text << '"';
    }
}

// Opens one MixerSound through SDL's disk driver per test and reads what it mixes back from the
// file through out_. Each test marks the frame count, makes calls, waits for levels, settles, then
// compares runs of levels.
class DiskMixer : public ::testing::Test {
  protected:
    // The driver choice and output file go into the environment before MixerSound::open, because
    // SDL reads them when it opens audio. outputPath already works here because scratch_ was built
    // with the fixture.
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", outputPath().c_str(), 1);
        // Left unset, the driver waits one buffer's worth of time per buffer,
        // as a sound card would; 0 would race through the sounds faster than
        // the test can act on them.
        ::unsetenv("SDL_DISKAUDIODELAY");
        // open must come up audible and log nothing; if it does not, the log text is printed with
        // the failure.
        sound_ = MixerSound::open(log_);
        ASSERT_TRUE(sound_->audible()) << log_.str();
        EXPECT_EQ(log_.str(), "");
        int rate = 0;
        Uint16 format = 0;
        int channels = 0;
        // Mix_QuerySpec returns 1 for an open mixer. The spec must be kRate, signed 16-bit
        // little-endian stereo, because DiskOutput reads 4-byte frames and framesOf counts at
        // kRate.
        ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
        ASSERT_EQ(rate, kRate);
        ASSERT_EQ(format, AUDIO_S16LSB);
        ASSERT_EQ(channels, 2);

        // The waves go to the working directory, the scratch folder, under the bare names the
        // calls use. Each holds its levels one after the other.
        writeLevels("long.wav", {{kLongEffect, kLongSeconds}});
        writeLevels("short.wav", {{kShortEffect, kShortSeconds}});
        writeLevels("tune.wav", {{kFirstHalf, kHalfSeconds}, {kSecondHalf, kHalfSeconds}});
    }

    // Closes the sound before the fixture's members are destroyed, including scratch_, which
    // restores the old working directory and deletes the folder.
    void TearDown() override { sound_.reset(); }

    // The driver's raw interleaved 16-bit output, kept in the scratch folder.
    std::filesystem::path outputPath() const { return scratch_.path() / "mixed.raw"; }

    static void writeLevels(const std::filesystem::path& name,
                            std::initializer_list<std::pair<int, double>> steps) {
        // Each pair is a level and its length in seconds; levelWave turns them into a stereo
        // 16-bit wave.
        writeBytes(name, levelWave(std::vector(steps)));
    }

    // Frames on disk now: what a call makes after this sounds after it.
    std::size_t mark() { return out_.frames(); }

    // The first frame from `from` on where the music, or the effect, is at `level`.
    std::optional<std::size_t> musicAt(int level, std::size_t from) {
        // Comparing the optional part to `level` is false for samples that split into nothing, so
        // those never count as any level.
        return out_.waitFor(from, [level](std::int16_t s) { return musicPart(s) == level; });
    }
    std::optional<std::size_t> effectAt(int level, std::size_t from) {
        return out_.waitFor(from, [level](std::int16_t s) { return effectPart(s) == level; });
    }

    // Waits until kSettle frames past `frame` are on disk. Everything mixed up to `frame` has then
    // reached the file, so runs read from it are final up to that point.
    void settle(std::size_t frame) { ASSERT_TRUE(out_.waitForFrames(frame + kSettle)); }

    // Runs of equal music level from frame `from` on. `from` must not pass the frames already
    // read, which mark and settle ensure.
    std::vector<Stretch> musicRuns(std::size_t from) const {
        return runsOf(std::span(out_.samples()).subspan(from), musicPart);
    }
    std::vector<Stretch> effectRuns(std::size_t from) const {
        return runsOf(std::span(out_.samples()).subspan(from), effectPart);
    }

    // scratch_ is declared first so that it exists, and is the working directory, before out_ is
    // built from outputPath().
    ScratchDir scratch_;
    DiskOutput out_{outputPath()};
    std::ostringstream log_;
    std::unique_ptr<MixerSound> sound_;
};

// settle(0) lets the driver run past its first buffers before `before` is taken. Searching from
// frame 0 rather than from `before` catches an effect that sounded too early.
TEST_F(DiskMixer, EffectSoundsAtOnceInFullAndNothingElse) {
    settle(0);
    const std::size_t before = mark();
    sound_->playEffect("long.wav");
    const auto heard = effectAt(kLongEffect, 0);
    ASSERT_TRUE(heard);
    // Waits for the whole effect plus settling, so the runs below include its end.
    settle(*heard + framesOf(kLongSeconds));

    EXPECT_GE(*heard, before) << "sound before the call";
    // Only the buffers in flight lie between the call and the sound; the bound
    // leaves room for a busy machine and still catches an effect held back.
    EXPECT_LT(*heard, before + framesOf(1.0));
    // Expects one stretch at the long level, exactly framesOf(kLongSeconds) long, and no music at
    // all.
    EXPECT_EQ(trimmed(effectRuns(0)), kWholeLongEffect) << describe(effectRuns(0));
    EXPECT_EQ(trimmed(musicRuns(0)), std::vector<Stretch>{}) << describe(musicRuns(0));
}

// Once the long effect is heard, the short one must replace it at once. A gap of silence between
// them would leave a third run after trimming.
TEST_F(DiskMixer, NewEffectCutsTheOneStillSounding) {
    const std::size_t start = mark();
    sound_->playEffect("long.wav");
    const auto heard = effectAt(kLongEffect, start);
    ASSERT_TRUE(heard);
    sound_->playEffect("short.wav");
    settle(*heard + framesOf(kLongSeconds));

    // Searching from `start` takes in both effects; trimming drops only the silence around them.
    const auto runs = trimmed(effectRuns(start));
    ASSERT_EQ(runs.size(), 2u) << describe(runs);
    EXPECT_EQ(runs[0].level, kLongEffect);
    EXPECT_LT(runs[0].frames, framesOf(kLongSeconds)) << "the first effect was not cut";
    EXPECT_EQ(runs[1], (Stretch{kShortEffect, framesOf(kShortSeconds)}));
}

// The long effect starts during the tune and the short one cuts it. The music part must still read
// as the whole tune, which shows that effects add to the music without moving or cutting it.
TEST_F(DiskMixer, EffectsSoundOverTheMusicWithoutTouchingIt) {
    const std::size_t start = mark();
    sound_->sendMusicCommand(kPlayTune);
    ASSERT_TRUE(musicAt(kFirstHalf, start));
    sound_->playEffect("long.wav");
    const auto longHeard = effectAt(kLongEffect, start);
    ASSERT_TRUE(longHeard);
    sound_->playEffect("short.wav");
    const auto shortHeard = effectAt(kShortEffect, *longHeard);
    ASSERT_TRUE(shortHeard);
    // Waits for whichever ends later: the short effect, or the tune, which ends two halves after
    // `start` at the earliest.
    settle(std::max(*shortHeard + framesOf(kShortSeconds), start + framesOf(2 * kHalfSeconds)));

    EXPECT_EQ(trimmed(musicRuns(start)), kWholeTune) << describe(musicRuns(start));
    const auto effects = trimmed(effectRuns(start));
    ASSERT_EQ(effects.size(), 2u) << describe(effects);
    // The cut long effect's length depends on timing, so only its level is checked.
    EXPECT_EQ(effects[0].level, kLongEffect);
    EXPECT_EQ(effects[1], (Stretch{kShortEffect, framesOf(kShortSeconds)}));
}

// Play arrives once in each half of the tune. A restart would show as an extra first-half run or a
// longer run, breaking the exact match with kWholeTune.
TEST_F(DiskMixer, PlayWhileTheMusicSoundsDoesNotStartItOver) {
    const std::size_t start = mark();
    sound_->sendMusicCommand(kPlayTune);
    const auto first = musicAt(kFirstHalf, start);
    ASSERT_TRUE(first);
    sound_->sendMusicCommand(kPlayTune);
    const auto second = musicAt(kSecondHalf, *first);
    ASSERT_TRUE(second);
    sound_->sendMusicCommand(kPlayTune);
    settle(*second + framesOf(kHalfSeconds));

    EXPECT_EQ(trimmed(musicRuns(start)), kWholeTune) << describe(musicRuns(start));
}

// Waits for the tune to fall silent after its second half, then plays it again. The result must be
// the tune, silence of timing-dependent length, then the tune again.
TEST_F(DiskMixer, PlayAfterTheEndStartsTheMusicAgain) {
    const std::size_t start = mark();
    sound_->sendMusicCommand(kPlayTune);
    const auto second = musicAt(kSecondHalf, start);
    ASSERT_TRUE(second);
    const auto ended = musicAt(0, *second);
    ASSERT_TRUE(ended);
    settle(*ended);  // well past the end
    sound_->sendMusicCommand(kPlayTune);
    const auto again = musicAt(kFirstHalf, *ended);
    ASSERT_TRUE(again);
    settle(*again + framesOf(2 * kHalfSeconds));

    const auto runs = trimmed(musicRuns(start));
    ASSERT_EQ(runs.size(), 5u) << describe(runs);
    EXPECT_EQ(std::vector(runs.begin(), runs.begin() + 2), kWholeTune);
    EXPECT_EQ(runs[2].level, 0);
    EXPECT_EQ(std::vector(runs.begin() + 3, runs.end()), kWholeTune);
}

// Stop comes during the second half while the long effect plays, then play restarts the tune.
TEST_F(DiskMixer, StopSilencesTheMusicAndLeavesTheEffect) {
    const std::size_t start = mark();
    sound_->sendMusicCommand(kPlayTune);
    sound_->playEffect("long.wav");
    const auto second = musicAt(kSecondHalf, start);
    ASSERT_TRUE(second);
    sound_->sendMusicCommand(kStopTune);
    // Taken after the stop call, so frames before it may still carry music from buffers in flight.
    const std::size_t stopped = mark();
    settle(stopped + framesOf(kHalfSeconds));  // longer than the music had left
    // Stopped music starts from its beginning.
    sound_->sendMusicCommand(kPlayTune);
    const auto again = musicAt(kFirstHalf, stopped);
    ASSERT_TRUE(again);
    settle(std::max(*again + framesOf(2 * kHalfSeconds), start + framesOf(kLongSeconds)));

    const auto runs = trimmed(musicRuns(start));
    ASSERT_EQ(runs.size(), 5u) << describe(runs);
    EXPECT_EQ(runs[0], kWholeTune[0]);
    EXPECT_EQ(runs[1].level, kSecondHalf);
    // A second half shorter than kHalfSeconds shows that the stop cut it. The silence after it
    // lasts at least kHalfSeconds because the test waited that long past `stopped` before playing
    // again.
    EXPECT_LT(runs[1].frames, framesOf(kHalfSeconds)) << "the music was not stopped";
    EXPECT_EQ(runs[2].level, 0);
    EXPECT_GE(runs[2].frames, framesOf(kHalfSeconds));
    EXPECT_EQ(std::vector(runs.begin() + 3, runs.end()), kWholeTune);
    // The effect runs whole through the stop and the restart, so music commands leave the effect
    // alone.
    EXPECT_EQ(trimmed(effectRuns(start)), kWholeLongEffect) << describe(effectRuns(start));
}

// Tried first with nothing playing, then during the tune: no string in kNotCommands may start,
// stop or restart music.
TEST_F(DiskMixer, StringsThatAreNoCommandChangeNothing) {
    settle(0);
    const std::size_t quiet = mark();
    for (const std::string_view text : kNotCommands)
        sound_->sendMusicCommand(text);
    settle(quiet + framesOf(0.3));
    EXPECT_EQ(trimmed(musicRuns(quiet)), std::vector<Stretch>{}) << describe(musicRuns(quiet));

    const std::size_t start = mark();
    sound_->sendMusicCommand(kPlayTune);
    const auto first = musicAt(kFirstHalf, start);
    ASSERT_TRUE(first);
    // Many of these strings come close to kStopTune, so a lax reading would cut the tune short
    // here.
    for (const std::string_view text : kNotCommands)
        sound_->sendMusicCommand(text);
    settle(*first + framesOf(2 * kHalfSeconds));
    EXPECT_EQ(trimmed(musicRuns(start)), kWholeTune) << describe(musicRuns(start));
}

// A file that is no playable wave: every call naming it changes nothing.
struct BrokenFile {
    // Printed for the parameter and used as the test-name suffix, so it keeps to letters, digits
    // and underscores, as gtest requires of parameter names.
    std::string_view label;
    // Creates the broken file at `path`, which is relative to the scratch working directory.
    void (*make)(const std::filesystem::path& path);
};

// gtest finds this through argument-dependent lookup and prints the label in messages instead of
// the struct's bytes.
void PrintTo(const BrokenFile& file, std::ostream* out) {
    *out << file.label;
}

// Makes deterministic pseudo-random bytes with a 32-bit linear congruential step from a fixed
// seed, using unsigned wraparound as the modulus. Each byte is the state's top 8 bits.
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

// Each entry builds one kind of unplayable file. Missing builds nothing, so the name refers to no
// file, and Folder puts a directory where the file should be.
const BrokenFile kBrokenFiles[] = {
    {"Missing", [](const std::filesystem::path&) {}},
    {"Empty", [](const std::filesystem::path& path) { writeBytes(path, {}); }},
    {"RandomBytes", [](const std::filesystem::path& path) { writeBytes(path, noise(65536)); }},
    {"RiffHeaderThenRandomBytes",
     [](const std::filesystem::path& path) {
         auto bytes = noise(65536);
         // The wave's first 12 bytes are the RIFF tag, the size and the WAVE tag, so the file
         // opens like a wave and then holds only noise.
         std::copy_n(strangeWave().begin(), 12, bytes.begin());
         writeBytes(path, bytes);
     }},
    {"CutInTheHeader",
     [](const std::filesystem::path& path) {
         auto bytes = strangeWave();
         // Keeps 30 bytes, fewer than the 44 that the DataSizeFarBeyondTheFile case treats as the
         // header.
         bytes.resize(30);
         writeBytes(path, bytes);
     }},
    {"CutInTheSamples",
     [](const std::filesystem::path& path) {
         auto bytes = strangeWave();
         // Halving cuts the sample data while the unchanged header still states the full length.
         bytes.resize(bytes.size() / 2);
         writeBytes(path, bytes);
     }},
    {"DataSizeFarBeyondTheFile",
     [](const std::filesystem::path& path) {
         auto bytes = strangeWave();
         // Keeps 44 header bytes and 4000 sample bytes, then sets the 32-bit size at offset 40 to
         // 0xF0F0F0F0, far more than the 4000 present.
         bytes.resize(44 + 4000);
         std::fill_n(bytes.begin() + 40, 4, std::uint8_t{0xF0});  // data chunk size
         writeBytes(path, bytes);
     }},
    {"Folder", [](const std::filesystem::path& path) { std::filesystem::create_directory(path); }},
};

// Sends the broken name through every entry point: as an effect, and to both play and stop music.
class BrokenFileTest : public DiskMixer, public ::testing::WithParamInterface<BrokenFile> {
  protected:
    void callWithBrokenFile() {
        sound_->playEffect("broken.wav");
        sound_->sendMusicCommand("play \"broken.wav\"");
        sound_->sendMusicCommand("stop \"broken.wav\"");
    }
};

TEST_P(BrokenFileTest, ChangesNothing) {
    // make works on the relative name, which lands in the scratch folder the fixture made the
    // working directory.
    GetParam().make("broken.wav");

    // In the first phase nothing is playing, and the broken calls must sound nothing.
    const std::size_t quiet = mark();
    callWithBrokenFile();
    settle(quiet + framesOf(0.3));
    EXPECT_EQ(trimmed(effectRuns(quiet)), std::vector<Stretch>{}) << describe(effectRuns(quiet));

    // In the second phase the broken calls arrive while the tune and the long effect sound. The
    // effect must not be cut, as a good new effect would cut it, and stopping broken.wav must not
    // stop tune.wav.
    const std::size_t start = mark();
    sound_->sendMusicCommand(kPlayTune);
    sound_->playEffect("long.wav");
    const auto heard = effectAt(kLongEffect, start);
    ASSERT_TRUE(heard);
    callWithBrokenFile();
    settle(std::max(*heard + framesOf(kLongSeconds), start + framesOf(2 * kHalfSeconds)));
    EXPECT_EQ(trimmed(effectRuns(start)), kWholeLongEffect) << describe(effectRuns(start));
    EXPECT_EQ(trimmed(musicRuns(start)), kWholeTune) << describe(musicRuns(start));
}

// The name generator turns each label into the test's name suffix.
INSTANTIATE_TEST_SUITE_P(Sound, BrokenFileTest, ::testing::ValuesIn(kBrokenFiles),
                         [](const auto& info) { return std::string(info.param.label); });

// The built game waves are copied into the working directory under their own names.
TEST_F(DiskMixer, GameSoundsAllSound) {
    for (const char* name :
         {"bgm.wav", "whistle.wav", "get.wav", "saru.wav", "clear.wav", "gameover.wav"}) {
        std::filesystem::copy_file(std::filesystem::path(SLEDLOOP_WAVE_DIR) / name, name);
    }
    const auto loud = [](std::int16_t s) { return std::abs(s) > 1000; };
    // Each effect is started in turn, cutting the one before it, and must produce a sample above
    // 1000 in absolute value after its own mark.
    for (const char* effect : {"whistle.wav", "get.wav", "saru.wav", "clear.wav", "gameover.wav"}) {
        const std::size_t start = mark();
        sound_->playEffect(effect);
        EXPECT_TRUE(out_.waitFor(start, loud)) << effect;
    }
    settle(mark() + framesOf(2.0));  // the last effect has ended
    const std::size_t start = mark();
    sound_->sendMusicCommand("play \"bgm.wav\"");
    EXPECT_TRUE(out_.waitFor(start, loud));
    sound_->sendMusicCommand("stop \"bgm.wav\"");
    const std::size_t stopped = mark();
    // After the stop, every sample from kSettle frames past `stopped` to the end must be exactly
    // 0. The settle call ensures that range exists.
    settle(stopped + framesOf(0.3));
    // Holds one value per frame, the left channel, as DiskOutput::refresh stores it.
    const auto& samples = out_.samples();
    EXPECT_TRUE(std::all_of(samples.begin() + static_cast<std::ptrdiff_t>(stopped + kSettle),
                            samples.end(), [](std::int16_t s) { return s == 0; }));
}

// A second open while the first one holds the mixer must give a silent object and log exactly one
// line.
TEST_F(DiskMixer, SecondMixerSoundIsSilentAndLeavesTheFirstWorking) {
    std::ostringstream secondLog;
    auto second = MixerSound::open(secondLog);
    EXPECT_FALSE(second->audible());
    EXPECT_EQ(secondLog.str(), "sledloop: no sound: the mixer is already in use\n");

    // The second's calls and its destruction must sound nothing and must not disturb the first,
    // which then still plays the short effect whole.
    const std::size_t quiet = mark();
    second->playEffect("long.wav");
    second->sendMusicCommand(kPlayTune);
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
    // Writes a short wave into the scratch folder, then makes every kind of call: a good and a
    // missing effect, play twice, stop, and a non-command.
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
    // Makes the scratch folder the working directory for a.wav.
    ScratchDir scratch_;
};

// With a driver that does not exist, open must log one line with the prefix, end silent, and leave
// SDL's audio subsystem shut.
TEST_F(OtherDriver, NoDeviceGivesOneLineThenSilence) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::ostringstream log;
    auto sound = MixerSound::open(log);
    EXPECT_FALSE(sound->audible());
    const std::string line = log.str();
    EXPECT_TRUE(line.starts_with("sledloop: no sound: ")) << line;
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
    EXPECT_TRUE(line.ends_with('\n'));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "audio left half open";

    // The calls and the destruction that follow must add nothing to the log.
    playEverything(*sound);
    sound.reset();
    EXPECT_EQ(log.str(), line) << "more than the one line";
}

// Whatever this machine has, or lacks, for sound.
TEST_F(OtherDriver, DefaultDeviceSaysAtMostOneLine) {
    ::unsetenv("SDL_AUDIODRIVER");
    ::testing::internal::CaptureStderr();
    // open() without a stream reports on stderr, which CaptureStderr collects. The sound is
    // destroyed before reading so that anything written at teardown counts too.
    auto sound = MixerSound::open();
    playEverything(*sound);
    const bool audible = sound->audible();
    sound.reset();
    const std::string printed = ::testing::internal::GetCapturedStderr();
    // Either outcome passes, since the machine may or may not have a device. The rule is nothing
    // when audible and one line when not.
    if (audible) {
        EXPECT_EQ(printed, "");
    } else {
        EXPECT_TRUE(printed.starts_with("sledloop: no sound: ")) << printed;
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
    }
}

// The dummy driver gives a working mixer that plays nowhere. Every call must pass without a log
// line, and destruction must shut SDL audio down.
TEST_F(OtherDriver, DummyDeviceTakesEveryCallQuietly) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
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
