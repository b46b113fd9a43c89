// The script language of the window's events, one event a line: how each
// event is written, read back and echoed in a trace. The replay tool, the
// recorder of the player's replays, the tests, the fuzzers and the
// benchmarks all speak it through here.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/event.h"

namespace sledloop {

// The longest `wait` a script may hold; a longer gap is written as several.
inline constexpr std::int64_t kLongestWait = 100000000;

// How each kind is written: its word and, for the kinds with an argument,
// the text around the number and the range it must lie in.
struct EventSyntax {
    std::string_view name;
    EventKind kind;
    bool takesArg;
    std::string_view prefix, suffix;  // around the number: "santa(" and ")"
    std::int64_t min, max;
    std::string_view expects;  // the argument as an error message names it
};
std::span<const EventSyntax> eventSyntax();

// The event as a script line in canonical form ("click Frame2", "press santa(3)").
std::string canonical(const Event& event);

// The trace's echo of an event delivered at game time `now`: "> T EVENT".
std::string traceLine(std::int64_t now, const Event& event);

namespace script {

struct Blank {};
struct Malformed {
    std::string reason;
};
using Parsed = std::variant<Blank, Event, Malformed>;

// One script line, without its newline.
Parsed parseLine(std::string_view line);

// A script's events at the game times its waits bring them to, `state` and
// malformed lines left out, the game time all its waits add up to, and
// whether every line was well formed.
struct TimedEvent {
    std::int64_t at;
    Event event;
};
struct Timeline {
    std::vector<TimedEvent> events;
    std::int64_t length = 0;
    bool wellFormed = true;
};
Timeline timeline(std::string_view script);

}  // namespace script

}  // namespace sledloop
