// Bytes to break the game's wave files with.
#pragma once

#include <cstdint>
#include <vector>

#include "state/texts.h"

namespace sledloop::reliability {

// The same bytes for the same seed, on any machine.
inline std::vector<std::uint8_t> noise(std::size_t count, std::uint32_t seed) {
    std::vector<std::uint8_t> bytes(count);
    for (auto& byte : bytes) {
        seed = seed * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(seed >> 24);
    }
    return bytes;
}

}  // namespace sledloop::reliability
