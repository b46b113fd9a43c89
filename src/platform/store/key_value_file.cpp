#include "platform/store/key_value_file.h"

#include "platform/store/kept_file.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <system_error>

namespace sledloop::store {

namespace fs = std::filesystem;

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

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
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        const std::string_view line = trimmed(raw);
        if (line.empty() || line.front() == '#') {
            if (!printable(raw)) return std::nullopt;
            file.lines_.push_back({"", std::string(raw)});
            continue;
        }
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) return std::nullopt;
        const std::string_view key = trimmed(line.substr(0, eq));
        const std::string_view value = trimmed(line.substr(eq + 1));
        if (!isKey(key) || !printable(value)) return std::nullopt;
        file.set(key, value);
    }
    return file;
}

KeyValueFile KeyValueFile::load(const fs::path& path, Found* found, std::string* complaint) {
    auto say = [&](Found what, std::string why) {
        if (found) *found = what;
        if (complaint) *complaint = std::move(why);
    };
    say(Found::Nothing, "");
    std::error_code ec;
    if (!fs::exists(path, ec) && !ec) return {};

    std::ifstream in(path, std::ios::binary);
    std::string text;
    bool readable = static_cast<bool>(in);
    if (readable) {
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        readable = !in.bad();
    }
    if (readable) {
        if (std::optional<KeyValueFile> file = parse(text)) {
            say(Found::Read, "");
            return *file;
        }
    }
    in.close();  // Windows renames no file that is open
    fs::path aside = path;
    aside += ".bad-" + utcNow("%Y%m%d-%H%M%S");
    fs::rename(path, aside, ec);
    say(Found::SetAside, path.string() + (readable ? " is not understood" : " cannot be read") +
                             (ec ? "; it stays where it is, and is not used"
                                 : "; kept as " + aside.filename().string()) +
                             ", starting afresh");
    return {};
}

std::optional<std::string> KeyValueFile::get(std::string_view key) const {
    for (const Line& line : lines_) {
        if (line.key == key) return line.text;
    }
    return std::nullopt;
}

int KeyValueFile::getInt(std::string_view key, int fallback, int min, int max) const {
    const std::optional<std::string> text = get(key);
    if (!text || text->empty()) return fallback;
    int value = 0;
    const char* end = text->data() + text->size();
    const auto [at, ec] = std::from_chars(text->data(), end, value);
    if (ec != std::errc() || at != end || value < min || value > max) return fallback;
    return value;
}

bool KeyValueFile::getBool(std::string_view key, bool fallback) const {
    const std::optional<std::string> text = get(key);
    if (text == "yes" || text == "true" || text == "on" || text == "1") return true;
    if (text == "no" || text == "false" || text == "off" || text == "0") return false;
    return fallback;
}

void KeyValueFile::set(std::string_view key, std::string_view value) {
    for (Line& line : lines_) {
        if (line.key == key) {
            line.text = value;
            return;
        }
    }
    lines_.push_back({std::string(key), std::string(value)});
}

void KeyValueFile::setInt(std::string_view key, long long value) {
    set(key, std::to_string(value));
}

void KeyValueFile::setBool(std::string_view key, bool value) {
    set(key, value ? "yes" : "no");
}

std::string KeyValueFile::text() const {
    std::string out;
    for (const Line& line : lines_) {
        if (line.key.empty()) {
            out += line.text;
        } else {
            out += line.key + " = " + line.text;
        }
        out += '\n';
    }
    return out;
}

bool writeAtomically(const fs::path& path, std::string_view text, std::string& error) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) {
        error = "cannot make " + path.parent_path().string() + ": " + ec.message();
        return false;
    }
    fs::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temporary, ec);
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    fs::rename(temporary, path, ec);
    if (ec) {
        error = "cannot replace " + path.string() + ": " + ec.message();
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    return true;
}

}  // namespace sledloop::store
