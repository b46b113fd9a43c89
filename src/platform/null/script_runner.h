// A script played through the headless game as the window would deliver it:
// what sledloop-replay does, and what the tests, the fuzzers and the
// benchmarks do in memory.
#pragma once

#include <string>
#include <string_view>

#include "platform/null/headless_game.h"
#include "platform/script/script.h"

namespace sledloop::script {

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

}  // namespace sledloop::script
