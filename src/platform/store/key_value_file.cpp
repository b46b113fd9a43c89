/*
 * Parses, queries and writes back the key-value text. Lines are kept in order in `lines_`,
 * comments and blanks with an empty key, and `index_` maps each key to its line. That lets set()
 * change a value in place and text() write the file back in its own order. load() reads through
 * readBounded(), parses, and sets a bad file aside with setAside().
 */
#include "platform/store/key_value_file.h"

#include <charconv>

#include "platform/store/kept_file.h"
#include "platform/store/system_files.h"

namespace sledloop::store {

namespace fs = std::filesystem;

namespace {

// A trailing '\r' is dropped too; at the front, only spaces and tabs.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Only control bytes fail; bytes from 0x80 up pass, so UTF-8 text is allowed.
bool printable(std::string_view s) {
    for (unsigned char c : s) {
        if (c < 0x20 || c == 0x7f) return false;
    }
    return true;
}

}  // namespace

bool isKey(std::string_view key) {
    if (key.empty()) return false;
    for (char c : key) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::optional<KeyValueFile> KeyValueFile::parse(std::string_view text) {
    KeyValueFile file;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        // A final newline leaves nothing behind, so "a = 1\n" is one line, not one line and a
        // blank.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // The limit counts the raw line, '\r' and spaces included.
        if (raw.size() > kMaxLineBytes) return std::nullopt;
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        const std::string_view line = trimmed(raw);
        if (line.empty() || line.front() == '#') {
            if (!printable(raw)) return std::nullopt;
            // Kept raw, indentation included, so it is written back as it stood.
            file.lines_.push_back({"", std::string(raw)});
            continue;
        }
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        const std::string_view key = trimmed(line.substr(0, eq));
        // Only the first '=' splits: "k = a=b" gives key k and value "a=b".
        const std::string_view value = trimmed(line.substr(eq + 1));
        if (!isKey(key) || !printable(value)) return std::nullopt;
        // A key given twice keeps its first place and its last value.
        file.set(key, value);
    }
    return file;
}

KeyValueFile KeyValueFile::load(const fs::path& path, Found* found, std::string* complaint,
                                std::size_t limit) {
    auto say = [&](Found what, std::string why) {
        if (found) *found = what;
        if (complaint) *complaint = std::move(why);
    };
    say(Found::Nothing, "");
    // A link stays a link: what is read, and set aside, is its target.
    const fs::path file = followLinks(path);
    ReadResult read = readBounded(file, limit);
    const std::string named =
        file == path ? file.string() : path.string() + " (a link to " + file.string() + ")";
    std::string what;
    switch (read.outcome) {
        case ReadResult::Outcome::Missing:
            // Found stays Nothing, as set above.
            return {};
        case ReadResult::Outcome::NotRegular:
            say(Found::LeftAlone, named + " is not a regular file, and is left alone");
            return {};
        case ReadResult::Outcome::Read:
            if (std::optional<KeyValueFile> values = parse(read.text)) {
                say(Found::Read, "");
                return std::move(*values);
            }
            what = " is not understood";
            break;
        case ReadResult::Outcome::TooLarge:
            what = " is larger than " + std::to_string(limit) + " bytes";
            break;
        case ReadResult::Outcome::Failed:
            what = " cannot be read (" + read.reason + ")";
            break;
    }
    std::string reason;
    // Every outcome other than a missing, non-regular or understood file reaches here and tries to
    // set the file aside.
    const std::optional<fs::path> aside = setAside(file, reason);
    if (!aside) {
        // Written over, it would be lost: it stays as it is.
        say(Found::LeftAlone,
            named + what + "; it cannot be set aside (" + reason + "), and is left alone");
        return {};
    }
    say(Found::SetAside,
        named + what + "; kept as " + aside->filename().string() + ", starting afresh");
    return {};
}

std::optional<std::string> KeyValueFile::get(std::string_view key) const {
    // The transparent hash and equal_to<> look up a string_view without building a string.
    const auto found = index_.find(key);
    if (found == index_.end()) return std::nullopt;
    return lines_[found->second].text;
}

int KeyValueFile::getInt(std::string_view key, int fallback, int min, int max) const {
    const std::optional<std::string> text = get(key);
    if (!text || text->empty()) return fallback;
    int value = 0;
    const char* end = text->data() + text->size();
    const auto [at, ec] = std::from_chars(text->data(), end, value);
    // Anything but a whole number in range falls back: with min 1 and max 8, "9", "+3" and "3x"
    // all give the fallback.
    if (ec != std::errc() || at != end || value < min || value > max) return fallback;
    return value;
}

bool KeyValueFile::getBool(std::string_view key, bool fallback) const {
    const std::optional<std::string> text = get(key);
    // A missing key compares unequal to every word, so it gets the fallback, as does any other
    // word.
    if (text == "yes" || text == "true" || text == "on" || text == "1") return true;
    if (text == "no" || text == "false" || text == "off" || text == "0") return false;
    return fallback;
}

void KeyValueFile::set(std::string_view key, std::string_view value) {
    const auto found = index_.find(key);
    if (found != index_.end()) {
        lines_[found->second].text = value;
        return;
    }
    // The index holds the line's position in lines_, which only grows, so positions stay valid.
    index_.emplace(std::string(key), lines_.size());
    lines_.push_back({std::string(key), std::string(value)});
}

void KeyValueFile::setInt(std::string_view key, long long value) {
    set(key, std::to_string(value));
}

void KeyValueFile::setBool(std::string_view key, bool value) {
    set(key, value ? "yes" : "no");
}

void KeyValueFile::forEach(
    const std::function<void(std::string_view key, std::string_view value)>& f) const {
    for (const Line& line : lines_) {
        if (!line.key.empty()) f(line.key, line.text);
    }
}

std::string KeyValueFile::text() const {
    std::string out;
    for (const Line& line : lines_) {
        if (line.key.empty()) {
            out += line.text;
        } else {
            // Spacing is rewritten: "k=v" comes back as "k = v"; a byte-order mark and '\r' line
            // ends are not written back.
            out += line.key + " = " + line.text;
        }
        out += '\n';
    }
    return out;
}

}  // namespace sledloop::store
