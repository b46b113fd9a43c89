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
    // A fresh folder named after the running test (suite and name: tests run
    // side by side); with `helpSeen`, a player who has already closed the
    // help once.
    explicit PlayerHome(bool helpSeen) : root_(folderOfTheRunningTest()) {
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

    // Where the game's standard error goes: one file per test, since a name
    // shared by tests running side by side mixes what their games say.
    std::string errors() const { return (root_ / "stderr.txt").string(); }

    // The environment that points the game here.
    std::map<std::string, std::optional<std::string>> env() const {
        return {{"HOME", root_.string()},
                {"XDG_CONFIG_HOME", (root_ / "config").string()},
                {"XDG_DATA_HOME", (root_ / "data").string()}};
    }

  private:
    static std::filesystem::path folderOfTheRunningTest() {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("home-") + test->test_suite_name() + "." + test->name();
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        return std::filesystem::path(::testing::TempDir()) / name;
    }

    std::filesystem::path root_;
};

}  // namespace sledloop::e2e
