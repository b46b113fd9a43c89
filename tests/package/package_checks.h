// What the tests of the shipped packages share: where the packages are,
// a scratch folder, files and programs' output.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "e2e/process.h"
#include "support/slurp.h"
#include "support/system.h"

namespace sledloop::package {

namespace fs = std::filesystem;

// dist/, where scripts/deb and scripts/windows leave the packages and
// whose ctest presets point SLEDLOOP_DIST at; nothing when unset.
inline std::optional<fs::path> distFolder() {
    const char* dist = std::getenv("SLEDLOOP_DIST");
    if (!dist || !*dist) return std::nullopt;
    return fs::path(dist);
}

using sledloop::testing::slurp;

// A program's standard output, or nothing when it did not end with status 0.
inline std::optional<std::string> output(const std::vector<std::string>& argv,
                                         std::chrono::seconds limit = std::chrono::seconds(60)) {
    const e2e::RunResult run = e2e::runProgram(argv, "", limit);
    if (!run.status || !run.status->exited || run.status->code != 0) return std::nullopt;
    return run.out;
}

// A fresh folder for one test, gone with it.
class Scratch {
  public:
    explicit Scratch(std::string_view name) : path_(sledloop::testing::makeScratchDir(name)) {}
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// The names of the six wave files.
inline const std::vector<std::string>& waveNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        std::string all = SLEDLOOP_WAVE_NAMES;
        for (std::size_t at = 0; at != std::string::npos;) {
            const std::size_t next = all.find(',', at);
            list.push_back(all.substr(at, next == std::string::npos ? next : next - at));
            at = next == std::string::npos ? next : next + 1;
        }
        return list;
    }();
    return names;
}

}  // namespace sledloop::package
