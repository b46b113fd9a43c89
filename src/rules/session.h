// A game on a platform's window and speakers: the one state, and the events
// the platform delivers handed to their handlers.
#pragma once

#include "game/event.h"
#include "rules/dispatch.h"

namespace sledloop {

class GameSession final : public EventSink {
  public:
    GameSession(WindowOps& window, SoundCalls& sound) : game_{state_, window, sound} {}
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    void deliver(const Event& event) override { dispatch(game_, event); }

    GameState& state() { return state_; }
    const GameState& state() const { return state_; }
    Game& game() { return game_; }

  private:
    GameState state_;
    Game game_;
};

}  // namespace sledloop
