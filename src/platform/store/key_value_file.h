// A settings-style text file: one `key = value` a line, easy to read and to
// edit by hand. Comments and blank lines, and keys this version does not
// know, are kept when the file is written again. A leading byte-order mark
// and CRLF line ends, which some editors write, are accepted.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/store/safe_write.h"

namespace sledloop::store {

// No player's file of settings or progress is larger: anything beyond is not one.
inline constexpr std::size_t kMaxKeptFileBytes = 1 << 20;
// Nor has it a longer line.
inline constexpr std::size_t kMaxLineBytes = 4096;

class KeyValueFile {
  public:
    // What load() found.
    enum class Found {
        Nothing,    // no such file: a fresh start
        Read,       // read and understood
        SetAside,   // unreadable or not understood: renamed with ".bad-DATE", fresh start
        LeftAlone,  // not a regular file (a folder, a FIFO, a device), or a bad file that
                    // cannot be set aside: not used, and never written over
    };

    // Reads `path` (through its links) with readBounded(). A file that cannot
    // be read or parsed is moved aside and `complaint` gets the one line to
    // say so; the result is then empty. Never throws on what the file holds.
    static KeyValueFile load(const std::filesystem::path& path, Found* found = nullptr,
                             std::string* complaint = nullptr,
                             std::size_t limit = kMaxKeptFileBytes);
    // The same, from text; nothing when a line is not understood.
    static std::optional<KeyValueFile> parse(std::string_view text);

    std::optional<std::string> get(std::string_view key) const;
    int getInt(std::string_view key, int fallback, int min, int max) const;
    bool getBool(std::string_view key, bool fallback) const;
    // Changes the key's line where it stands, or adds one at the end.
    void set(std::string_view key, std::string_view value);
    void setInt(std::string_view key, long long value);
    void setBool(std::string_view key, bool value);
    // Every key with its value, in the file's order.
    void forEach(const std::function<void(std::string_view key, std::string_view value)>& f) const;

    std::string text() const;
    // Through writeAtomically().
    bool save(const std::filesystem::path& path, std::string& error) const {
        return writeAtomically(path, text(), error);
    }

  private:
    struct Line {
        std::string key;   // empty: a comment or a blank line, kept as it stands
        std::string text;  // the value, or the whole line when there is no key
    };
    struct KeyHash {
        // NOLINTNEXTLINE(readability-identifier-naming): the standard library names it
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>()(key);
        }
    };
    std::vector<Line> lines_;
    // Each key's line: a file of many keys is read in linear time.
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> index_;
};

// Keys are letters, digits, '.', '_' and '-'; values are one line of printable text.
bool isKey(std::string_view key);

}  // namespace sledloop::store
