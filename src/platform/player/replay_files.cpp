/*
 * Writes each stage clear's replay as a dated text file in the replays folder, keeps a per-stage
 * best copy beside it, and reads that best copy back whole. saveClearReplay creates the folder,
 * takes the data folder's lock to sweep stale temporaries, puts a header line naming the stage and
 * clock ticks before the script, picks a name no entry holds yet, and writes atomically. clearedAt
 * reads that same header back from the best file, so a faster clear replaces the best copy even
 * when progress did not call it a new best.
 */
#include "platform/player/replay_files.h"

#include <charconv>
#include <climits>
#include <system_error>

#include "platform/store/kept_file.h"
#include "platform/store/safe_write.h"
#include "platform/store/system_files.h"

namespace sledloop::player {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kClearedAt = " cleared at ";

// The clock of a replay's clear, from its first line; INT_MAX when there is
// no replay or it says none.
int clearedAt(const fs::path& replay) {
    const store::ReadResult read = store::readBounded(replay, store::kMaxScriptBytes);
    if (read.outcome != store::ReadResult::Outcome::Read) return INT_MAX;
    const std::string_view first = std::string_view(read.text).substr(0, read.text.find('\n'));
    // The header must open the first line; a file without it counts as having no clear, so any
    // real clear beats it.
    if (first.rfind("# sledloop: stage ", 0) != 0) return INT_MAX;
    const std::size_t at = first.find(kClearedAt);
    if (at == std::string_view::npos) return INT_MAX;
    const char* begin = first.data() + at + kClearedAt.size();
    int ticks = 0;
    const auto [end, ec] = std::from_chars(begin, first.data() + first.size(), ticks);
    const std::string_view rest(end, static_cast<std::size_t>(first.data() + first.size() - end));
    // The digits must be followed directly by " on the clock", as saveClearReplay writes it:
    // "cleared at 812 on the clock, ..." yields 812.
    if (ec != std::errc() || rest.rfind(" on the clock", 0) != 0) return INT_MAX;
    return ticks;
}

}  // namespace

SavedReplay saveClearReplay(const fs::path& replays, int stage, int clockTicks,
                            std::string_view script, bool newBest) {
    SavedReplay saved;
    std::error_code ec;
    fs::create_directories(replays, ec);
    if (ec) {
        saved.error = "cannot make " + replays.string() + ": " + ec.message();
        return saved;
    }
    // The data folder's lock, which progress takes too (never at the same
    // time): the replays folder holds nothing but replays.
    const store::FolderLock lock(replays.parent_path());
    // Stale temporaries are swept only while the lock is held.
    if (lock.held()) store::removeStaleTemporaries(replays);

    const std::string stamp = store::utcNow("%Y-%m-%dT%H%M%SZ");  // a file name on any system
    std::string text = "# sledloop: stage " + std::to_string(stage) + " cleared at " +
                       std::to_string(clockTicks) + " on the clock, " +
                       store::utcNow("%Y-%m-%d %H:%M:%S UTC") +
                       "\n# sledloop-replay plays it back: the whole session from load\n";
    text += script;
    const std::string name = "stage" + std::to_string(stage);
    fs::path file = replays / (name + "-" + stamp + ".txt");
    // symlink_status makes a dangling link count as taken too; a second clear in the same second
    // becomes "-2", then "-3".
    for (int n = 2; fs::exists(fs::symlink_status(file, ec)); ++n)
        file = replays / (name + "-" + stamp + "-" + std::to_string(n) + ".txt");
    if (!store::writeAtomically(file, text, saved.error)) return saved;
    saved.file = file;

    const fs::path best = replays / (name + "-best.txt");
    // A failed best write leaves its reason in saved.error while saved.file still names the dated
    // replay.
    if (newBest || clockTicks < clearedAt(best)) store::writeAtomically(best, text, saved.error);
    return saved;
}

std::optional<std::string> readBestReplay(const fs::path& replays, int stage) {
    store::ReadResult read = store::readBounded(
        replays / ("stage" + std::to_string(stage) + "-best.txt"), store::kMaxScriptBytes);
    if (read.outcome != store::ReadResult::Outcome::Read) return std::nullopt;
    return std::move(read.text);
}

}  // namespace sledloop::player
