// sledloop-replay [SCRIPT]: plays a script of window events through the
// game's handlers and prints every window operation and sound call.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/null/script_runner.h"
#include "platform/store/line_reader.h"
#include "platform/store/system_files.h"
#include "replay/binary_stdio.h"

namespace {

constexpr const char* kUsage = "usage: sledloop-replay [SCRIPT]\n";

// True when there was nothing to write or fwrite took every byte. A short write counts as a
// failure and leaves errno as the C library set it.
bool writeOut(const std::string& text) {
    return text.empty() || std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
}

}  // namespace

int main(int argc, char** argv) {
    // Switched before any output, so even the usage text goes out as raw bytes.
    sledloop::replay::useBinaryStdio();
    // More than one argument is a usage error with exit status 2. --help and -h print the usage to
    // stdout and exit 0, but only as the sole argument.
    if (argc > 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // No argument, or "-", reads standard input, and messages then name the input "-".
    const bool fromStdin = argc < 2 || std::strcmp(argv[1], "-") == 0;
    const char* name = fromStdin ? "-" : argv[1];
    std::FILE* in = fromStdin ? stdin : std::fopen(name, "rb");
    if (in == nullptr) {
        std::fprintf(stderr, "sledloop-replay: %s: %s\n", name, std::strerror(errno));
        return 1;
    }

    sledloop::script::Script script;
    // Bounded: an input that never ends, or one endless line, is refused, not held.
    sledloop::store::LineReader reader(in, sledloop::store::kMaxScriptLine,
                                       sledloop::store::kMaxScriptBytes);
    std::string line;
    long long lineNo = 0;
    int status = 0;
    // Reports a failed write and sets status 1. It falls back to EIO when the failing call left
    // errno at zero.
    const auto cannotWrite = [&] {
        std::fprintf(stderr, "sledloop-replay: cannot write the output: %s\n",
                     std::strerror(errno != 0 ? errno : EIO));
        status = 1;
    };
    for (;;) {
        // Cleared so that a failure message shows the error from this read, not a leftover one.
        errno = 0;
        const sledloop::store::LineReader::Got got = reader.next(line);
        ++lineNo;
        // Any result other than Line ends the loop. End keeps status 0, a read failure or
        // oversized input gives 1, and an overlong line gives 2 with the line quoted.
        if (got != sledloop::store::LineReader::Got::Line) {
            // The output so far comes before the message.
            if (got != sledloop::store::LineReader::Got::End) std::fflush(stdout);
            if (got == sledloop::store::LineReader::Got::Failed) {
                std::fprintf(stderr, "sledloop-replay: %s: %s\n", name,
                             std::strerror(errno != 0 ? errno : EIO));
                status = 1;
            } else if (got == sledloop::store::LineReader::Got::TooMuch) {
                std::fprintf(stderr, "sledloop-replay: %s: longer than %s bytes\n", name,
                             std::to_string(sledloop::store::kMaxScriptBytes).c_str());
                status = 1;
            } else if (got == sledloop::store::LineReader::Got::TooLong) {
                std::fprintf(stderr, "sledloop-replay: line %s: longer than %s bytes: %s\n",
                             std::to_string(lineNo).c_str(),
                             std::to_string(sledloop::store::kMaxScriptLine).c_str(),
                             sledloop::store::quoted(line, 40).c_str());
                status = 2;
            }
            break;
        }
        const auto step = script.feed(line);
        errno = 0;
        // Each line's trace is written before its step is judged, so the output covers everything
        // up to a malformed line or a Stop.
        if (!writeOut(script.takeOutput())) {
            cannotWrite();
            break;
        }
        // A malformed line ends the run with exit status 2, after a flush so the message follows
        // the trace.
        if (step == sledloop::script::Script::Step::Malformed) {
            std::fflush(stdout);
            std::fprintf(stderr, "sledloop-replay: %s\n", script.error().c_str());
            status = 2;
            break;
        }
        if (step == sledloop::script::Script::Step::Stop) break;
    }
    // Standard input is left open; only a file opened here is closed.
    if (!fromStdin) std::fclose(in);
    errno = 0;
    // A flush or stream error that shows up only now is reported only if nothing failed earlier,
    // so a run prints at most one failure message.
    if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && status == 0) cannotWrite();
    return status;
}
