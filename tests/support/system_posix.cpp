/*
 * The POSIX side of the tests' system helpers: running a program, setting the environment, making
 * a scratch folder and reading the process id. runProgram turns each non-empty redirect into a
 * spawn file action, starts the child with this process's environment, then waits for it to exit.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "support/system.h"

extern char** environ;

namespace sledloop::testing {

const char* const kNullDevice = "/dev/null";

int runProgram(const std::vector<std::string>& argv, const Redirects& redirects) {
    if (argv.empty()) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Input is opened read-only; output and error files are created or truncated, with mode 0644.
    const struct {
        const std::string& path;
        int fd;
        int flags;
    } streams[] = {{redirects.in, 0, O_RDONLY},
                   {redirects.out, 1, O_WRONLY | O_CREAT | O_TRUNC},
                   {redirects.err, 2, O_WRONLY | O_CREAT | O_TRUNC}};
    for (const auto& s : streams) {
        if (!s.path.empty())
            posix_spawn_file_actions_addopen(&actions, s.fd, s.path.c_str(), s.flags, 0644);
    }
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t child = -1;
    // posix_spawn takes args[0] as a path and does no PATH search.
    const int failed = posix_spawn(&child, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) return -1;
    int status = 0;
    // Waits again when a signal interrupts the wait, so the child's status is not lost.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    // A child ended by a signal rather than by exiting gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void setEnv(const char* name, const char* value) {
    if (value) {
        ::setenv(name, value, 1);
    } else {
        ::unsetenv(name);
    }
}

std::filesystem::path makeScratchDir(std::string_view prefix) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp fills in the XXXXXX in place, so pattern ends up holding the folder it made.
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

long processId() {
    return static_cast<long>(::getpid());
}

}  // namespace sledloop::testing
