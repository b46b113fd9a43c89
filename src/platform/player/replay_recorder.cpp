#include "platform/player/replay_recorder.h"

#include "platform/script/script.h"

namespace sledloop::player {

namespace {

// A longer gap than one wait holds (a game left open at rest for days) is
// written as several.
void appendWait(std::string& script, std::int64_t ms) {
    while (ms > 0) {
        const std::int64_t step = ms < kLongestWait ? ms : kLongestWait;
        script += canonical({EventKind::Wait, step});
        script += '\n';
        ms -= step;
    }
}

}  // namespace

void ReplayRecorder::note(const Event& event, std::int64_t now) {
    if (event.kind == EventKind::Tick || event.kind == EventKind::Wait ||
        event.kind == EventKind::State)
        return;
    appendWait(script_, now - last_);
    if (now > last_) last_ = now;
    script_ += canonical(event);
    script_ += '\n';
}

std::string ReplayRecorder::scriptUntil(std::int64_t now) const {
    std::string script = script_;
    appendWait(script, now - last_);
    return script;
}

}  // namespace sledloop::player
