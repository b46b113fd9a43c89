/*
 * Turns window events into script lines and back through one table, kSyntax, which gives each
 * event kind its word, the text around its argument and the argument's range. canonical writes an
 * event from the table, and parseLine reads a line back through the same table, so a written line
 * parses to the event it came from. timeline runs parseLine over a whole script, adding up waits
 * to stamp each other event with its game time.
 */
#include "platform/script/script.h"

#include <array>
#include <charconv>

#include "state/texts.h"

namespace sledloop {

namespace {

// Each kind appears once: canonical takes the first entry of a kind, parseLine the last entry
// whose name matches.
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
    {"wait", EventKind::Wait, true, "", "", 0, kLongestWait, "milliseconds from 0 to 100000000"},
    {"state", EventKind::State, false, "", "", 0, 0, ""},
}};

}  // namespace

std::span<const EventSyntax> eventSyntax() {
    return kSyntax;
}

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
    // A kind missing from the table is written as "?", which parseLine reports as an unknown
    // event.
    return "?";
}

std::string traceLine(std::int64_t now, const Event& event) {
    std::string line = "> ";
    line.append(NumberText(now).view());
    line.push_back(' ');
    line.append(canonical(event));
    return line;
}

namespace script {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Splits on runs of blanks; at most 3 words are kept, `count` tells how many there were.
struct Words {
    std::array<std::string_view, 3> word;
    int count = 0;
};

Words split(std::string_view line) {
    Words w;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i]))
            ++i;
        if (i == line.size()) break;
        std::size_t j = i;
        while (j < line.size() && !isBlank(line[j]))
            ++j;
        // Words past the third are counted but not kept; parseLine needs only the count to refuse
        // them and the word just after the wanted ones for its message.
        if (w.count < 3) w.word[w.count] = line.substr(i, j - i);
        ++w.count;
        i = j;
    }
    return w;
}

// One or more decimal digits; leading zeros allowed. Values beyond `max`
// (or too long to hold) are refused.
bool parseNumber(std::string_view text, std::int64_t max, std::int64_t& value) {
    if (text.empty()) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    // Leading zeros go before the length check, so "000000000000000000000005" reads as 5. At most
    // 18 digits stay below the int64 maximum, so from_chars cannot overflow.
    while (text.size() > 1 && text.front() == '0')
        text.remove_prefix(1);
    if (text.size() > 18) return false;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value <= max;
}

// "<prefix><digits><suffix>" with the number in min..max.
bool parseIndexed(std::string_view word, std::string_view prefix, std::string_view suffix,
                  std::int64_t min, std::int64_t max, std::int64_t& value) {
    // The size check keeps prefix and suffix from overlapping; "santa(3)" leaves "3", and
    // "santa()" leaves an empty number that parseNumber refuses.
    if (word.size() < prefix.size() + suffix.size() || !word.starts_with(prefix) ||
        !word.ends_with(suffix)) {
        return false;
    }
    word.remove_prefix(prefix.size());
    word.remove_suffix(suffix.size());
    return parseNumber(word, max, value) && value >= min;
}

std::string quoted(std::string_view word) {
    std::string q = "\"";
    for (unsigned char c : word) {
        // Printable ASCII other than quote and backslash stays as it is; anything else is
        // hex-escaped, a tab becoming \x09, so an error message stays one printable line.
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            q.push_back(static_cast<char>(c));
        } else {
            static constexpr char kHex[] = "0123456789abcdef";
            q += "\\x";
            q.push_back(kHex[c >> 4]);
            q.push_back(kHex[c & 15]);
        }
    }
    q.push_back('"');
    return q;
}

}  // namespace

Parsed parseLine(std::string_view line) {
    // Drops the carriage return of a CRLF line before splitting.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const Words w = split(line);
    // A first word starting with '#' makes the whole line a comment; front() is safe because split
    // never keeps an empty word.
    if (w.count == 0 || w.word[0].front() == '#') return Blank{};

    const EventSyntax* syntax = nullptr;
    for (const EventSyntax& s : eventSyntax()) {
        if (s.name == w.word[0]) syntax = &s;
    }
    if (syntax == nullptr) return Malformed{"unknown event " + quoted(w.word[0])};

    const int wanted = syntax->takesArg ? 2 : 1;
    if (w.count < wanted) {
        return Malformed{std::string(syntax->name) + ": missing argument (" +
                         std::string(syntax->expects) + ")"};
    }
    if (w.count > wanted) {
        return Malformed{std::string(syntax->name) + ": extra argument " + quoted(w.word[wanted])};
    }
    Event event{syntax->kind, 0};
    // Kinds without an argument keep arg 0.
    if (wanted == 2) {
        const bool ok = parseIndexed(w.word[1], syntax->prefix, syntax->suffix, syntax->min,
                                     syntax->max, event.arg);
        if (!ok) {
            return Malformed{std::string(syntax->name) + ": bad argument " + quoted(w.word[1]) +
                             " (expected " + std::string(syntax->expects) + ")"};
        }
    }
    return event;
}

Timeline timeline(std::string_view script) {
    Timeline timed;
    while (!script.empty()) {
        const std::size_t end = script.find('\n');
        const Parsed parsed = parseLine(script.substr(0, end));
        // A last line without a newline is consumed whole, which ends the loop.
        script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
        // A malformed line is skipped, but it marks the whole script as not well formed.
        if (std::holds_alternative<Malformed>(parsed)) timed.wellFormed = false;
        const Event* event = std::get_if<Event>(&parsed);
        if (!event || event->kind == EventKind::State) continue;
        // Waits add to the clock without being events: "wait 100", "click Frame1", "wait 50" gives
        // the click at 100 and a length of 150.
        if (event->kind == EventKind::Wait) {
            timed.length += event->arg;
        } else {
            timed.events.push_back({timed.length, *event});
        }
    }
    return timed;
}

}  // namespace script

}  // namespace sledloop
