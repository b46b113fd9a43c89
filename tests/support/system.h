// What the tests do differently from one system to another, so that the same
// tests run on Linux and, under Wine, on Windows (system_posix.cpp,
// system_windows.cpp).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sledloop::testing {

// Where a program's standard streams go: files by name; empty keeps ours.
struct Redirects {
    std::string in, out, err;
};

// The system's file that swallows everything written to it.
extern const char* const kNullDevice;

// Runs a program to its end: its exit status, or -1 when it did not start
// or did not exit by itself.
int runProgram(const std::vector<std::string>& argv, const Redirects& redirects = {});

// Sets an environment variable of this process, or removes it (nullptr; on
// Windows an empty value removes it too).
void setEnv(const char* name, const char* value);

// A new, empty folder under the system's temporary folder.
std::filesystem::path makeScratchDir(std::string_view prefix);

// This process's id: names of files that tests running side by side keep apart.
long processId();

}  // namespace sledloop::testing
