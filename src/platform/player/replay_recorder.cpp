#include "platform/player/replay_recorder.h"

namespace sledloop::player {

namespace {

// The replay tool takes at most this much in one wait: a longer gap (a
// game left open at rest for days) is written as several.
inline constexpr std::int64_t kLongestWait = 100000000;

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
