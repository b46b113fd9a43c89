// The main of the suites that open the real window and the mixer: SDL's
// offscreen video driver and its dummy audio driver, unless the test's
// environment names others, so that they run on any machine, display or not.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/system.h"

int main(int argc, char** argv) {
    for (const auto& [name, driver] :
         {std::pair{"SDL_VIDEODRIVER", "offscreen"}, std::pair{"SDL_AUDIODRIVER", "dummy"}}) {
        if (std::getenv(name) == nullptr) sledloop::testing::setEnv(name, driver);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
