// A player's folders of its own for the built game under test, so that it
// never reads or writes the files of whoever runs the tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "support/temp_folder.h"

namespace sledloop::e2e {

class PlayerHome {
  public:
    // A fresh folder named after the running test (suite and name: tests run
    // side by side); with `helpSeen`, a player who has already closed the
    // help once.
    explicit PlayerHome(bool helpSeen) {
        std::filesystem::create_directories(config());
        std::filesystem::create_directories(data());
        if (helpSeen) std::ofstream(config() / "settings.txt") << "help_seen = yes\n";
    }

    std::filesystem::path config() const { return root() / "config" / "sledloop"; }
    std::filesystem::path data() const { return root() / "data" / "sledloop"; }

    // Where the game's standard error goes: one file per test, since a name
    // shared by tests running side by side mixes what their games say.
    std::string errors() const { return (root() / "stderr.txt").string(); }

    // The environment that points the game here.
    std::map<std::string, std::optional<std::string>> env() const {
        return {{"HOME", root().string()},
                {"XDG_CONFIG_HOME", (root() / "config").string()},
                {"XDG_DATA_HOME", (root() / "data").string()}};
    }

  private:
    const std::filesystem::path& root() const { return folder_.path(); }

    sledloop::testing::TempFolder folder_{"home"};
};

}  // namespace sledloop::e2e
