// The game without a screen: the one state, the recording ports and the
// handlers, driven as the window drives them, on a virtual clock. The replay
// tool, the tests, the fuzzers and the benchmarks all run the rules here.
#pragma once

#include <string>

#include "game/event.h"
#include "platform/null/recording_ports.h"
#include "rules/dispatch.h"

namespace sledloop {

class HeadlessGame {
  public:
    explicit HeadlessGame(RecordingPorts::Mode mode = RecordingPorts::Mode::Trace) : ports(mode) {}
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    enum class Delivery {
        AsTheWindow,  // drops what the window would not deliver
        Always,       // hands every event to its handler (the fuzzer's way)
    };

    // Echoes the event as "> T EVENT" and delivers it; `wait` delivers every
    // tick that falls due on the way, `state` writes the state dump. Returns
    // false once the script should stop (after unload).
    bool run(const Event& event, Delivery delivery = Delivery::AsTheWindow);

    // The state dump's lines.
    void dumpState();

    std::string takeOutput() { return ports.takeOutput(); }

    GameState state;
    RecordingPorts ports;
    Game game{state, ports, ports};

  private:
    bool delivered(const Event& event, Delivery delivery) const;
    void echo(const Event& event);
};

}  // namespace sledloop
