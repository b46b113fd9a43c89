// The window's events as values: what a platform delivers to the rules, what
// the replay tool reads from a script, and what a recording writes back.
#pragma once

#include <cstdint>

#include "game/ports.h"

namespace sledloop {

enum class EventKind : std::uint8_t {
    Load,
    Unload,
    Button,    // a click on Command1
    Click,     // arg: frame 1..4
    DblClick,  // arg: frame 1..4
    Press,     // arg: sprite 0..20
    Hover,     // arg: sprite 0..20
    Stage,     // arg: stage 1..9, the player's choice at rest
    Tick,      // arg: timer 1..3
    Wait,      // arg: milliseconds of virtual time (scripts only)
    State,     // the state dump (scripts only)
};

struct Event {
    EventKind kind = EventKind::Load;
    std::int64_t arg = 0;

    friend constexpr bool operator==(const Event&, const Event&) = default;
};

constexpr Event clickEvent(Frame frame) {
    return {EventKind::Click, static_cast<int>(frame) + 1};
}
constexpr Event dblClickEvent(Frame frame) {
    return {EventKind::DblClick, static_cast<int>(frame) + 1};
}
constexpr Event tickEvent(TimerId timer) {
    return {EventKind::Tick, static_cast<int>(timer) + 1};
}

// Where a platform sends the events it delivers.
class EventSink {
  public:
    virtual ~EventSink() = default;
    virtual void deliver(const Event& event) = 0;
};

}  // namespace sledloop
