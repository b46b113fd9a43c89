// Reads a stream line by line within limits: a line no longer than
// `maxLine` bytes and a whole input no larger than `maxTotal`, so that an
// input that never ends, or one endless line, never takes memory without
// bound. For scripts read as they come (a pipe, standard input).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace sledloop::store {

class LineReader {
  public:
    enum class Got {
        Line,     // `line` holds the next line, without its newline
        End,      // the input ended
        TooLong,  // a line over maxLine: `line` holds its first maxLine bytes
        TooMuch,  // the input went past maxTotal
        Failed,   // a read error: errno says which
    };

    LineReader(std::FILE* in, std::size_t maxLine, std::size_t maxTotal)
        : in_(in), maxLine_(maxLine), maxTotal_(maxTotal) {}

    Got next(std::string& line);

  private:
    std::FILE* in_;
    std::size_t maxLine_;
    std::size_t maxTotal_;
    std::size_t total_ = 0;
};

// A longest line of a script and what `text` is quoted as in a message: its
// first `length` bytes, with anything unprintable as '?'.
inline constexpr std::size_t kMaxScriptLine = 4096;
std::string quoted(const std::string& text, std::size_t length);

}  // namespace sledloop::store
