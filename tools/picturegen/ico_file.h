// The Windows program's icon file, from the window icon's pictures.
#pragma once

#include <cstdint>
#include <vector>

namespace sledloop::pictures {

// Four images, as the window's icon has always come: 48 x 48 and 32 x 32 in
// 24-bit colour, then 32 x 32 and 16 x 16 in 16 colours, each reduced to the
// 16 colours that suit it best. No pixel is transparent.
std::vector<std::uint8_t> windowIconFile();

}  // namespace sledloop::pictures
