// The pixel conversions between the premultiplied RGBA the game keeps and what a PNG file stores,
// done without a division per channel: a screenshot converts every pixel of the window.
#pragma once

#include <cstddef>
#include <cstdint>

namespace velkor::platform {

/// Copies the colour of `count` RGBA pixels into `rgb` (3 bytes a pixel), leaving out alpha: a
/// framebuffer picture is shown opaque, so its colour is already what the player sees.
void rgbFromRgba(const std::uint8_t* rgba, std::size_t count, std::uint8_t* rgb);

/// Un-premultiplies `count` RGBA pixels into `out` (straight RGBA): each colour becomes
/// round(c × 255 / a), at most 255, and a fully transparent pixel is black.
void straightFromPremultiplied(const std::uint8_t* rgba, std::size_t count, std::uint8_t* out);

}  // namespace velkor::platform
