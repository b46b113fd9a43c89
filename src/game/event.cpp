/*
 * Keeps the script syntax of each event kind in one fixed table and turns an event back into its
 * script text from that table. The same table is handed out read-only through eventSyntax().
 */
#include "game/event.h"

#include <array>

#include "state/texts.h"

namespace sledloop {

namespace {

// The largest argument a wait accepts; it also appears as the upper bound in the wait entry below.
inline constexpr std::int64_t kMaxWait = 100000000;

// Holds one entry per EventKind, 11 in all. For kinds that take an argument, the two numbers are
// its lowest and highest value and the last text describes that range. Kinds without an argument
// carry zeros and empty strings.
constexpr std::array<EventSyntax, 11> kSyntax{{
    {"load", EventKind::Load, false, "", "", 0, 0, ""},
    {"unload", EventKind::Unload, false, "", "", 0, 0, ""},
    {"button", EventKind::Button, false, "", "", 0, 0, ""},
    {"click", EventKind::Click, true, "Frame", "", 1, 4, "Frame1 to Frame4"},
    {"dblclick", EventKind::DblClick, true, "Frame", "", 1, 4, "Frame1 to Frame4"},
    {"press", EventKind::Press, true, "santa(", ")", 0, 20, "santa(0) to santa(20)"},
    {"hover", EventKind::Hover, true, "santa(", ")", 0, 20, "santa(0) to santa(20)"},
    {"stage", EventKind::Stage, true, "", "", 1, 9, "a stage from 1 to 9"},
    {"tick", EventKind::Tick, true, "Timer", "", 1, 3, "Timer1 to Timer3"},
    {"wait", EventKind::Wait, true, "", "", 0, kMaxWait, "milliseconds from 0 to 100000000"},
    {"state", EventKind::State, false, "", "", 0, 0, ""},
}};

}  // namespace

std::span<const EventSyntax> eventSyntax() {
    return kSyntax;
}

// Builds the text from the entry whose kind matches. A Press on sprite 5 gives "press santa(5)",
// and a Tick with arg 2 gives "tick Timer2". The argument is written as it stands and is not
// checked against the range.
std::string canonical(const Event& event) {
    for (const EventSyntax& syntax : kSyntax) {
        if (syntax.kind != event.kind) continue;
        std::string text(syntax.name);
        if (syntax.takesArg) {
            text.push_back(' ');
            text.append(syntax.prefix);
            text.append(NumberText(event.arg).view());
            text.append(syntax.suffix);
        }
        return text;
    }
    // Reached only for a kind value that no table entry holds, such as one cast from an
    // out-of-range number.
    return "?";
}

}  // namespace sledloop
