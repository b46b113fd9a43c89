// Echoes each event the player's game hands to the rules as "> T EVENT", in
// game time, into a trace written the way sledloop-replay writes it.
#pragma once

#include <string>

#include "game/event.h"
#include "platform/null/recording_ports.h"
#include "platform/player/player_game.h"
#include "platform/script/script.h"

namespace sledloop::testing {

class EchoSink final : public player::EventWatch {
  public:
    explicit EchoSink(RecordingPorts& trace) : trace_(trace) {}
    void seen(const Event& event, std::int64_t at) override {
        trace_.writeLine(traceLine(at, event));
    }

  private:
    RecordingPorts& trace_;
};

}  // namespace sledloop::testing
