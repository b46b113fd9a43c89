// sledloop-replay [SCRIPT]: plays a script of window events through the
// game's handlers and prints every window operation and sound call.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/null/script_runner.h"
#include "replay/binary_stdio.h"

namespace {

constexpr const char* kUsage = "usage: sledloop-replay [SCRIPT]\n";

bool writeOut(const std::string& text) {
    return text.empty() || std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
}

// One line, newline and all, whatever bytes it holds; false at the end of
// the input or on a read error.
bool readLine(std::FILE* in, std::string& line) {
    line.clear();
    for (int c; (c = std::getc(in)) != EOF;) {
        line.push_back(static_cast<char>(c));
        if (c == '\n') return true;
    }
    return !line.empty() && !std::ferror(in);
}

}  // namespace

int main(int argc, char** argv) {
    sledloop::replay::useBinaryStdio();
    if (argc > 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    const bool fromStdin = argc < 2 || std::strcmp(argv[1], "-") == 0;
    const char* name = fromStdin ? "-" : argv[1];
    std::FILE* in = fromStdin ? stdin : std::fopen(name, "rb");
    if (in == nullptr) {
        std::fprintf(stderr, "sledloop-replay: %s: %s\n", name, std::strerror(errno));
        return 1;
    }

    sledloop::script::Script script;
    std::string buffer;
    int status = 0;
    for (;;) {
        errno = 0;
        if (!readLine(in, buffer)) {
            if (std::ferror(in)) {
                std::fflush(stdout);
                std::fprintf(stderr, "sledloop-replay: %s: %s\n", name,
                             std::strerror(errno != 0 ? errno : EIO));
                status = 1;
            }
            break;
        }
        std::string_view line(buffer);
        if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
        const auto step = script.feed(line);
        if (!writeOut(script.takeOutput())) {
            status = 1;
            break;
        }
        if (step == sledloop::script::Script::Step::Malformed) {
            std::fflush(stdout);
            std::fprintf(stderr, "sledloop-replay: %s\n", script.error().c_str());
            status = 2;
            break;
        }
        if (step == sledloop::script::Script::Step::Stop) break;
    }
    if (!fromStdin) std::fclose(in);
    if (std::fflush(stdout) != 0 && status == 0) status = 1;
    return status;
}
