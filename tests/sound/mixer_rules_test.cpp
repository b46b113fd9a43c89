// What the player hears: an effect at once and in full, a new effect cutting
// the last, the music under the effects, play and stop, and the game's own
// waves all sounding.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

#include "sound/disk_mixer.h"
#include "state/texts.h"

namespace sledloop::test {
namespace {

TEST_F(DiskMixer, EffectSoundsAtOnceInFullAndNothingElse) {
    // Lets the driver's first buffers reach the file, so the mark taken next is the frame count at
    // the call.
    settle(0);
    const std::size_t before = mark();
    sound_->playEffect("long.wav");
    // Searched from frame 0, so an effect sounding before the call would be found and fail the
    // first check.
    const auto heard = effectAt(kLongEffect, 0);
    ASSERT_TRUE(heard);
    settle(*heard + framesOf(kLongSeconds));

    EXPECT_GE(*heard, before) << "sound before the call";
    // Only the buffers in flight lie between the call and the sound; the bound
    // leaves room for a busy machine and still catches an effect held back.
    EXPECT_LT(*heard, before + framesOf(1.0));
    // Runs from frame 0 too: after trimming the silence, the whole output is one 1.5 s effect run
    // and no music at all.
    EXPECT_EQ(trimmed(effectRuns(0)), kWholeLongEffect) << describe(effectRuns(0));
    EXPECT_EQ(trimmed(musicRuns(0)), std::vector<Stretch>{}) << describe(musicRuns(0));
}

// The working directory first, so that a player's own sounds there win; then
// the folders after it, in order.
TEST_F(DiskMixer, ASoundIsTakenFromTheFirstFolderThatHasIt) {
    std::filesystem::create_directories(besidePath());
    std::filesystem::create_directories(installedPath());
    const struct {
        std::filesystem::path write;  // where x.wav is written before the call
        int level;                    // what x.wav holds there
    } kSteps[] = {
        {installedPath(), kShortEffect},
        {besidePath(), kLongEffect},
        {"", kShortEffect},
    };
    // Each step writes x.wav into a folder searched earlier than the last step's, at a level
    // unlike the last, so the level heard names the folder it came from; this needs the lookup
    // made anew on each call.
    for (const auto& step : kSteps) {
        SCOPED_TRACE(step.write.string());
        // The duration goes with the level, as in long.wav and short.wav, so settle waits for the
        // right length.
        const double seconds = step.level == kLongEffect ? kLongSeconds : kShortSeconds;
        writeLevels(step.write / "x.wav", {{step.level, seconds}});
        const std::size_t start = mark();
        sound_->playEffect("x.wav");
        const auto heard =
            out_.waitFor(start, [](std::int16_t s) { return effectPart(s).value_or(0) != 0; });
        ASSERT_TRUE(heard);
        EXPECT_EQ(effectPart(out_.samples()[*heard]), step.level);
        // Played out before the next call, whose first sound is then its own.
        settle(*heard + framesOf(seconds));
    }
}

TEST_F(DiskMixer, NewEffectCutsTheOneStillSounding) {
    // short.wav is asked for while long.wav still sounds, so the runs must be a long run cut
    // short, then short.wav in full.
    const std::size_t start = mark();
    sound_->playEffect("long.wav");
    const auto heard = effectAt(kLongEffect, start);
    ASSERT_TRUE(heard);
    sound_->playEffect("short.wav");
    settle(*heard + framesOf(kLongSeconds));

    const auto runs = trimmed(effectRuns(start));
    ASSERT_EQ(runs.size(), 2u) << describe(runs);
    EXPECT_EQ(runs[0].level, kLongEffect);
    EXPECT_LT(runs[0].frames, framesOf(kLongSeconds)) << "the first effect was not cut";
    EXPECT_EQ(runs[1], (Stretch{kShortEffect, framesOf(kShortSeconds)}));
}

// Two effects over the tune: the music runs stay exactly the two halves, and the second effect
// still cuts the first.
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
    // Whichever ends later, the short effect or the 2 s tune.
    settle(std::max(*shortHeard + framesOf(kShortSeconds), start + framesOf(2 * kHalfSeconds)));

    EXPECT_EQ(trimmed(musicRuns(start)), kWholeTune) << describe(musicRuns(start));
    const auto effects = trimmed(effectRuns(start));
    ASSERT_EQ(effects.size(), 2u) << describe(effects);
    EXPECT_EQ(effects[0].level, kLongEffect);
    EXPECT_EQ(effects[1], (Stretch{kShortEffect, framesOf(kShortSeconds)}));
}

// Play is sent again in the first half and again in the second; a restart would show as a repeated
// or lengthened half.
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
    // Five runs: the tune, the silence between, and the tune again from its first half.
    ASSERT_EQ(runs.size(), 5u) << describe(runs);
    EXPECT_EQ(std::vector(runs.begin(), runs.begin() + 2), kWholeTune);
    EXPECT_EQ(runs[2].level, 0);
    EXPECT_EQ(std::vector(runs.begin() + 3, runs.end()), kWholeTune);
}

// Stop comes during the second half; the runs must show that half cut short, at least a half of
// silence, then the tune in full, while the long effect plays on unbroken.
TEST_F(DiskMixer, StopSilencesTheMusicAndLeavesTheEffect) {
    const std::size_t start = mark();
    sound_->sendMusicCommand(kPlayTune);
    sound_->playEffect("long.wav");
    const auto second = musicAt(kSecondHalf, start);
    ASSERT_TRUE(second);
    sound_->sendMusicCommand(kStopTune);
    const std::size_t stopped = mark();
    settle(stopped + framesOf(kHalfSeconds));  // longer than the music had left
    // Stopped music starts from its beginning.
    sound_->sendMusicCommand(kPlayTune);
    const auto again = musicAt(kFirstHalf, stopped);
    ASSERT_TRUE(again);
    // Until the restarted tune and the 1.5 s effect have both ended.
    settle(std::max(*again + framesOf(2 * kHalfSeconds), start + framesOf(kLongSeconds)));

    const auto runs = trimmed(musicRuns(start));
    ASSERT_EQ(runs.size(), 5u) << describe(runs);
    EXPECT_EQ(runs[0], kWholeTune[0]);
    EXPECT_EQ(runs[1].level, kSecondHalf);
    EXPECT_LT(runs[1].frames, framesOf(kHalfSeconds)) << "the music was not stopped";
    EXPECT_EQ(runs[2].level, 0);
    EXPECT_GE(runs[2].frames, framesOf(kHalfSeconds));
    EXPECT_EQ(std::vector(runs.begin() + 3, runs.end()), kWholeTune);
    EXPECT_EQ(trimmed(effectRuns(start)), kWholeLongEffect) << describe(effectRuns(start));
}

// Every near-command is sent once with no music and once while the tune plays; neither a start, a
// stop nor a restart may follow.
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
    for (const std::string_view text : kNotCommands)
        sound_->sendMusicCommand(text);
    settle(*first + framesOf(2 * kHalfSeconds));
    EXPECT_EQ(trimmed(musicRuns(start)), kWholeTune) << describe(musicRuns(start));
}

TEST_F(DiskMixer, GameSoundsAllSound) {
    for (const std::string_view name : kWaveFiles) {
        // The game's waves are copied from the build's wave folder into the working directory, the
        // first folder searched.
        std::filesystem::copy_file(std::filesystem::path(SLEDLOOP_WAVE_DIR) / name,
                                   std::filesystem::path(name));
    }
    const auto loud = [](std::int16_t s) { return std::abs(s) > 1000; };
    // Every wave but the music is an effect.
    for (const std::string_view effect : kWaveFiles) {
        if (effect == kBgm) continue;
        const std::size_t start = mark();
        sound_->playEffect(effect);
        // Waits only for the effect to turn loud, not for it to end, so each effect cuts the one
        // before.
        EXPECT_TRUE(out_.waitFor(start, loud)) << effect;
    }
    settle(mark() + framesOf(2.0));  // the last effect has ended
    const std::size_t start = mark();
    sound_->sendMusicCommand(kMusicPlay);
    EXPECT_TRUE(out_.waitFor(start, loud));
    sound_->sendMusicCommand(kMusicStop);
    const std::size_t stopped = mark();
    settle(stopped + framesOf(0.3));
    const auto& samples = out_.samples();
    // Skips kSettle frames past the stop, since buffers mixed before it still reach the file;
    // everything after must be silence.
    EXPECT_TRUE(std::all_of(samples.begin() + static_cast<std::ptrdiff_t>(stopped + kSettle),
                            samples.end(), [](std::int16_t s) { return s == 0; }));
}

}  // namespace
}  // namespace sledloop::test
