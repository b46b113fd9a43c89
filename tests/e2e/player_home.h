// A player's folders of its own for the built game under test, so that it
// never reads or writes the files of whoever runs the tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

namespace sledloop::e2e {

class PlayerHome {
  public:
    // A fresh folder named after the running test; with `helpSeen`, a player
    // who has already closed the help once.
    explicit PlayerHome(bool helpSeen)
        : root_(std::filesystem::path(::testing::TempDir()) /
                ("home-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(config());
        std::filesystem::create_directories(data());
        if (helpSeen) std::ofstream(config() / "settings.txt") << "help_seen = yes\n";
    }
    ~PlayerHome() { std::filesystem::remove_all(root_); }
    PlayerHome(const PlayerHome&) = delete;
    PlayerHome& operator=(const PlayerHome&) = delete;

    std::filesystem::path config() const { return root_ / "config" / "sledloop"; }
    std::filesystem::path data() const { return root_ / "data" / "sledloop"; }

    // The environment that points the game here.
    std::map<std::string, std::optional<std::string>> env() const {
        return {{"HOME", root_.string()},
                {"XDG_CONFIG_HOME", (root_ / "config").string()},
                {"XDG_DATA_HOME", (root_ / "data").string()}};
    }

  private:
    std::filesystem::path root_;
};

}  // namespace sledloop::e2e
