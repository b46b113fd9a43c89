/*
 * Plays a script through one HeadlessGame line by line, counting lines so a parse failure can be
 * reported by position; a parse result that is neither an error nor an event just continues.
 */
#include "platform/null/script_runner.h"

namespace sledloop::script {

Script::Step Script::feed(std::string_view line) {
    ++lineNo_;
    const Parsed parsed = parseLine(line);
    if (const auto* bad = std::get_if<Malformed>(&parsed)) {
        error_ = "line " + std::to_string(lineNo_) + ": " + bad->reason;
        return Step::Malformed;
    }
    if (const auto* event = std::get_if<Event>(&parsed)) {
        return game_.run(*event) ? Step::Continue : Step::Stop;
    }
    return Step::Continue;
}

Status runScript(std::string_view script, std::string& out, std::string& error) {
    Script runner;
    while (!script.empty()) {
        const std::size_t end = script.find('\n');
        const Script::Step step = runner.feed(script.substr(0, end));
        // With no newline left the rest is the last line. Its output is taken before the step is
        // judged, so a malformed line keeps the trace that came before it.
        script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
        out += runner.takeOutput();
        if (step == Script::Step::Malformed) {
            error = runner.error();
            return Status::Malformed;
        }
        if (step == Script::Step::Stop) break;
    }
    return Status::Done;
}

}  // namespace sledloop::script
