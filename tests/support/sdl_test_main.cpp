// The main of the suites that open the real window and the mixer: SDL's
// offscreen video driver and its dummy audio driver, unless the test's
// environment names others, so that they run on any machine, display or not.
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/0);
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
