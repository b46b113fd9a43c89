#include "platform/sdl/audio/music_command.h"

namespace sledloop {

bool isBareFileName(std::string_view name) {
    // Windows takes a backslash for a folder and "C:" for a drive, too.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
}

std::optional<MusicCommand> parseMusicCommand(std::string_view command) {
    constexpr struct {
        std::string_view prefix;
        MusicVerb verb;
    } kVerbs[] = {{"play \"", MusicVerb::Play}, {"stop \"", MusicVerb::Stop}};
    for (const auto& [prefix, verb] : kVerbs) {
        // The prefix's own quote is not a closing one.
        if (!command.starts_with(prefix) || command.size() <= prefix.size() ||
            !command.ends_with('"')) {
            continue;
        }
        const std::string_view file =
            command.substr(prefix.size(), command.size() - prefix.size() - 1);
        if (file.find('"') != std::string_view::npos || !isBareFileName(file)) {
            return std::nullopt;
        }
        return MusicCommand{verb, file};
    }
    return std::nullopt;
}

}  // namespace sledloop
