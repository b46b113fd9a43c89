// The stage scripts of tests/stages, and what sledloop-replay prints for a
// script, for the tests of the player's game.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/null/script_runner.h"
#include "support/slurp.h"

namespace sledloop::player::testing {

// stageN.txt: from the window's load through the clear of stage N.
inline std::string stageScript(int n) {
    return sledloop::testing::slurp(SLEDLOOP_STAGES "/stage" + std::to_string(n) + ".txt");
}

inline std::string replayed(const std::string& script) {
    std::string out, error;
    EXPECT_EQ(script::runScript(script, out, error), script::Status::Done) << error;
    return out;
}

}  // namespace sledloop::player::testing
