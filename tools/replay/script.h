// The script language of sledloop-replay: one window event a line, parsed
// and played through the headless game as the window would deliver it.
#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "game/event.h"
#include "platform/null/headless_game.h"

namespace sledloop::replay {

struct Blank {};
struct Malformed {
    std::string reason;
};
using Parsed = std::variant<Blank, Event, Malformed>;

// One script line, without its newline.
Parsed parseLine(std::string_view line);

// Feeds a script line by line; counts the lines for the error message.
class Script {
  public:
    enum class Step { Continue, Stop, Malformed };

    // One line without its newline. After Malformed, error() is "line N: REASON".
    Step feed(std::string_view line);

    std::string takeOutput() { return game_.takeOutput(); }
    const std::string& error() const { return error_; }
    const HeadlessGame& game() const { return game_; }

  private:
    HeadlessGame game_;
    long long lineNo_ = 0;
    std::string error_;
};

enum class Status { Done, Malformed };

// Runs a whole script held in memory; the trace goes to `out`, and a
// malformed line's "line N: REASON" to `error`.
Status runScript(std::string_view script, std::string& out, std::string& error);

}  // namespace sledloop::replay
