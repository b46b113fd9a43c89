// Arbitrary bytes as a player's settings or progress file: never a crash, and
// what is understood is written back to text that reads as the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/store/key_value_file.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs pairsOf(const sledloop::store::KeyValueFile& file) {
    Pairs pairs;
    file.forEach([&](std::string_view key, std::string_view value) {
        pairs.emplace_back(key, value);
        if (file.get(key) != std::string(value)) std::abort();  // the index agrees with the lines
    });
    return pairs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto file = sledloop::store::KeyValueFile::parse(text);
    if (!file) return 0;
    const std::string written = file->text();
    const auto again = sledloop::store::KeyValueFile::parse(written);
    if (!again || pairsOf(*again) != pairsOf(*file) || again->text() != written) std::abort();
    return 0;
}
