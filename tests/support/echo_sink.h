// Echoes each event the window delivers as "> T EVENT", in game time, into a
// trace written the way sledloop-replay writes it, and hands it on.
#pragma once

#include <string>

#include "game/event.h"
#include "platform/common/timer_scheduler.h"
#include "platform/null/recording_ports.h"
#include "platform/script/script.h"

namespace sledloop::testing {

class EchoSink final : public EventSink {
  public:
    EchoSink(RecordingPorts& trace, const TimerScheduler& timers, EventSink& next)
        : trace_(trace), timers_(timers), next_(next) {}
    void deliver(const Event& event) override {
        trace_.writeLine(traceLine(timers_.now(), event));
        next_.deliver(event);
    }

  private:
    RecordingPorts& trace_;
    const TimerScheduler& timers_;
    EventSink& next_;
};

}  // namespace sledloop::testing
