// sledloop: opens the game's window and runs its event loop.
#include "platform/sdl/run_game.h"

int main() {
    return sledloop::sdl::runGame();
}
