#include <windows.h>

#include <cstdio>

#include <cstdlib>
#include <random>
#include <stdexcept>

#include "support/system.h"

namespace sledloop::testing {

namespace {

std::wstring widen(const std::string& text) {
    if (text.empty()) return {};
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

// One argument of a command line as the C runtime of the child splits it
// again: quoted, with the backslashes before a quote doubled.
std::wstring quotedArgument(const std::wstring& arg) {
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        out.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        out.push_back(c);
    }
    out.append(2 * backslashes, L'\\');
    out.push_back(L'"');
    return out;
}

class Handle {
  public:
    Handle(const std::string& path, bool write) {
        if (path.empty()) return;
        SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        handle_ =
            CreateFileW(widen(path).c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherited,
                        write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    }
    ~Handle() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get(DWORD standard) const {
        return handle_ != INVALID_HANDLE_VALUE ? handle_ : GetStdHandle(standard);
    }

  private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

}  // namespace

const char* const kNullDevice = "NUL";

int runProgram(const std::vector<std::string>& argv, const Redirects& redirects) {
    if (argv.empty()) return -1;
    std::wstring program = widen(argv[0]);
    for (wchar_t& c : program) {
        if (c == L'/') c = L'\\';
    }
    // The build names its programs by their paths on the Linux machine that
    // built them, which Wine shows as drive Z:; as they are, they would be
    // taken to be on the drive of the working directory.
    if (program.starts_with(L'\\') && !program.starts_with(L"\\\\")) program.insert(0, L"Z:");
    std::wstring line = quotedArgument(program);
    for (std::size_t i = 1; i < argv.size(); ++i)
        line += L" " + quotedArgument(widen(argv[i]));
    const Handle in(redirects.in, false), out(redirects.out, true), err(redirects.err, true);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in.get(STD_INPUT_HANDLE);
    startup.hStdOutput = out.get(STD_OUTPUT_HANDLE);
    startup.hStdError = err.get(STD_ERROR_HANDLE);
    PROCESS_INFORMATION child{};
    // Under Wine a start now and then fails while its server is busy: that
    // is the emulator's, not the program's, so it is tried again.
    bool started = false;
    for (int attempt = 0; attempt < 3 && !started; ++attempt) {
        if (attempt > 0) Sleep(200);
        started = CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                 nullptr, &startup, &child);
    }
    if (!started) {
        std::fprintf(stderr, "cannot start %s: error %lu\n", argv[0].c_str(), GetLastError());
        return -1;
    }
    WaitForSingleObject(child.hProcess, INFINITE);
    DWORD status = 0;
    const bool known = GetExitCodeProcess(child.hProcess, &status);
    if (!known)
        std::fprintf(stderr, "no exit status of %s: error %lu\n", argv[0].c_str(), GetLastError());
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
    return known ? static_cast<int>(status) : -1;
}

void setEnv(const char* name, const char* value) {
    // An empty value removes the variable.
    _putenv_s(name, value ? value : "");
}

std::filesystem::path makeScratchDir(std::string_view prefix) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                           (std::string(prefix) + "-" + std::to_string(random()));
        if (std::filesystem::create_directory(path)) return path;
    }
    throw std::runtime_error("cannot make a scratch folder");
}

long processId() {
    return static_cast<long>(GetCurrentProcessId());
}

}  // namespace sledloop::testing
