/*
 * Reads one line at a time from a C stream, counting every byte, newlines included, against the
 * whole input's limit.
 */
#include "platform/store/line_reader.h"

namespace sledloop::store {

LineReader::Got LineReader::next(std::string& line) {
    line.clear();
    for (int c; (c = std::getc(in_)) != EOF;) {
        if (++total_ > maxTotal_) return Got::TooMuch;
        if (c == '\n') return Got::Line;
        // The rest of a too-long line stays unread; the next call starts within it.
        if (line.size() == maxLine_) return Got::TooLong;
        line.push_back(static_cast<char>(c));
    }
    if (std::ferror(in_)) return Got::Failed;
    // A last line without a newline still counts as a line.
    return line.empty() ? Got::End : Got::Line;
}

std::string quoted(const std::string& text, std::size_t length) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size() && i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        out += c < 0x20 || c >= 0x7f || c == '"' ? '?' : static_cast<char>(c);
    }
    out += text.size() > length ? "\"..." : "\"";
    return out;
}

}  // namespace sledloop::store
