/*
 * Writes a file safely: the text goes into a new temporary named "TARGET.tmp-PID-N" beside the
 * file its links lead to, and is then renamed over that file. The file-scope atomic counter and
 * hook are shared by every call. writeAtomically reports its two stages through that hook.
 * removeStaleTemporaries deletes whatever interrupted writes left behind. setAside renames a file
 * to a fresh ".bad-" name and never replaces anything already there.
 */
#include "platform/store/safe_write.h"

#include <atomic>
#include <exception>
#include <system_error>

#include "platform/store/kept_file.h"
#include "platform/store/system_files.h"

namespace sledloop::store {

namespace fs = std::filesystem;

namespace {

// The marker between the target's name and "PID-N". isTemporary looks for the same marker, so the
// two must agree.
constexpr std::string_view kTemporary = ".tmp-";

std::atomic<SaveStepHook> stepHook{nullptr};
// fetch_add hands every attempt in this process its own N, so two threads saving at the same
// moment never choose the same temporary name.
std::atomic<unsigned> nextTemporary{0};

void step(SaveStep what, const fs::path& path) {
    if (const SaveStepHook hook = stepHook.load()) hook(what, path);
}

bool allDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// "NAME.tmp-PID-N", or the older "NAME.txt.tmp".
bool isTemporary(std::string_view name) {
    if (name.size() > 8 && name.substr(name.size() - 8) == ".txt.tmp") return true;
    const std::size_t at = name.rfind(kTemporary);
    // at == 0 rejects a name that has no NAME before the marker. Take "settings.txt.tmp-12-3": the
    // tail is "12-3", and both "12" and "3" are digits, so the name counts. "x.tmp-12" has no dash
    // and "x.tmp-12-" has nothing after it, so neither counts.
    if (at == std::string_view::npos || at == 0) return false;
    const std::string_view tail = name.substr(at + kTemporary.size());
    const std::size_t dash = tail.find('-');
    return dash != std::string_view::npos && allDigits(tail.substr(0, dash)) &&
           allDigits(tail.substr(dash + 1));
}

}  // namespace

fs::path followLinks(const fs::path& path) {
    fs::path at = path;
    // The hop limit stops a loop of links; after 40 hops the last path reached is returned as it
    // is.
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code ec;
        if (!fs::is_symlink(at, ec)) return at;
        const fs::path to = fs::read_symlink(at, ec);
        // A link that cannot be read ends the walk at that link.
        if (ec) return at;
        // A relative link is resolved against the link's own folder, so a link "a/b" that points
        // to "../c" becomes "a/../c".
        at = to.is_absolute() ? to : at.parent_path() / to;
    }
    return at;
}

bool writeAtomically(const fs::path& path, std::string_view text, std::string& error) {
    const fs::path target = followLinks(path);
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) {
        error = "cannot make " + target.parent_path().string() + ": " + ec.message();
        return false;
    }
    fs::path temporary;
    std::string reason;
    bool written = false;
    // A taken name is a leftover of an earlier process of the same id: try the next.
    for (int attempt = 0; attempt < 100 && !written; ++attempt) {
        temporary = target;
        temporary += std::string(kTemporary) + std::to_string(processId()) + "-" +
                     std::to_string(nextTemporary.fetch_add(1));
        bool exists = false;
        // writeNewFile sets `exists` when the name is already taken. Only that case moves on to
        // the next N, and this happens at most 100 times.
        written = writeNewFile(temporary, text, reason, exists);
        if (!written && !exists) {
            fs::remove(temporary, ec);  // what a full disk left of it
            error = "cannot write " + temporary.string() + ": " + reason;
            return false;
        }
    }
    // When all 100 names were taken, the error names the last temporary that was tried.
    if (!written) {
        error = "cannot write " + temporary.string() + ": " + reason;
        return false;
    }
    // The hook fires here, between writing the temporary and replacing the file, which is where a
    // crash would leave only the temporary behind.
    step(SaveStep::TemporaryWritten, temporary);
    if (!replaceFile(temporary, target, reason)) {
        // The unrenamed temporary is removed so it does not linger in the folder.
        fs::remove(temporary, ec);
        error = "cannot replace " + target.string() + ": " + reason;
        return false;
    }
    step(SaveStep::Replaced, target);
    return true;
}

void removeStaleTemporaries(const fs::path& folder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // A name the system cannot convert is no name of ours.
        std::string name;
        try {
            name = it->path().filename().string();
        } catch (const std::exception&) {
            continue;
        }
        // A folder that carries a temporary's name is left alone; only files are removed.
        if (!isTemporary(name) || it->is_directory(ec)) continue;
        fs::remove(it->path(), ec);
        // Clearing the error keeps a failed removal from ending the loop, which tests `ec`.
        ec.clear();
    }
}

std::optional<fs::path> setAside(const fs::path& path, std::string& reason) {
    // The stamp is taken once, so every candidate shares it: "NAME.bad-STAMP" first, then
    // "NAME.bad-STAMP-2", and so on.
    const std::string stamp = ".bad-" + utcNow("%Y%m%d-%H%M%S");
    for (int n = 1; n <= 1000; ++n) {
        fs::path aside = path;
        aside += n == 1 ? stamp : stamp + "-" + std::to_string(n);
        // Only Taken tries the next name. Failed returns at once, with the reason renameNoReplace
        // filled in.
        switch (renameNoReplace(path, aside, reason)) {
            case Moved::Done:
                return aside;
            case Moved::Failed:
                return std::nullopt;
            case Moved::Taken:
                break;
        }
    }
    reason = "every name for it is taken";
    return std::nullopt;
}

void setSaveStepHook(SaveStepHook hook) {
    // Storing nullptr turns the hook off, because step calls only a non-null hook.
    stepHook.store(hook);
}

}  // namespace sledloop::store
