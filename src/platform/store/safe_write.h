// Writing a player's file so that nothing is ever half written or lost:
// through a temporary file of a name no other writer uses, created
// exclusively and never through a link, flushed to disk, then renamed over
// the old file. A file that is a link keeps its link: the content goes to
// the link's target, written the same way beside it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sledloop::store {

// False, with what went wrong and the system's reason, when it cannot; makes
// the folder when it is missing.
bool writeAtomically(const std::filesystem::path& path, std::string_view text, std::string& error);

// Where a path's content lives once its links are followed (the path itself
// when it is no link).
std::filesystem::path followLinks(const std::filesystem::path& path);

// Removes what interrupted writes left in `folder`: temporaries of this
// naming and of the older "NAME.txt.tmp". Only with the folder's lock held,
// so that no other copy's temporary is taken for a stale one.
void removeStaleTemporaries(const std::filesystem::path& folder);

// Moves `path` aside as "NAME.bad-DATE", with "-2", "-3" ... after the date
// when that is taken: a set-aside file is never overwritten. The new path, or
// nothing with the reason.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& path,
                                              std::string& reason);

// A seam for tests: called between the steps of writeAtomically, where a
// crash would stop it.
enum class SaveStep { TemporaryWritten, Replaced };
using SaveStepHook = void (*)(SaveStep step, const std::filesystem::path& path);
void setSaveStepHook(SaveStepHook hook);

}  // namespace sledloop::store
