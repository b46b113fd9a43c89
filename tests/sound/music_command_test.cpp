// Music command strings: a verb, one blank and a bare file name in quotes;
// anything else is no command.
#include "platform/sdl/audio/music_command.h"

#include <gtest/gtest.h>

#include <string_view>

#include "sound/disk_mixer.h"

namespace sledloop::test {
namespace {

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
    for (const std::string_view text : kNotCommands) {
        EXPECT_FALSE(parseMusicCommand(text)) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace sledloop::test
