// A settings-style text file: one `key = value` a line, easy to read and to
// edit by hand. Comments and blank lines, and keys this version does not
// know, are kept when the file is written again.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sledloop::store {

// Writes `text` to a temporary file beside `path` and renames it over the old
// one, so that a crash or a full disk never leaves half a file; makes the
// folder when it is missing. False, with the reason, when it cannot.
bool writeAtomically(const std::filesystem::path& path, std::string_view text, std::string& error);

class KeyValueFile {
  public:
    // What load() found.
    enum class Found {
        Nothing,   // no such file: a fresh start
        Read,      // read and understood
        SetAside,  // unreadable or not understood: renamed with ".bad-DATE", fresh start
    };

    // Reads `path`. A file that cannot be read or parsed is moved aside and
    // `complaint` gets the one line to say so; the result is then empty.
    static KeyValueFile load(const std::filesystem::path& path, Found* found = nullptr,
                             std::string* complaint = nullptr);
    // The same, from text; nothing when a line is not understood.
    static std::optional<KeyValueFile> parse(std::string_view text);

    std::optional<std::string> get(std::string_view key) const;
    int getInt(std::string_view key, int fallback, int min, int max) const;
    bool getBool(std::string_view key, bool fallback) const;
    // Changes the key's line where it stands, or adds one at the end.
    void set(std::string_view key, std::string_view value);
    void setInt(std::string_view key, long long value);
    void setBool(std::string_view key, bool value);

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
    std::vector<Line> lines_;
};

// Keys are letters, digits, '.', '_' and '-'; values are one line of printable text.
bool isKey(std::string_view key);

}  // namespace sledloop::store
