// An image in memory: 8-bit RGBA, rows top first, colour premultiplied by alpha (the form GL
// textures and framebuffer read-backs use throughout the game).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace velkor::platform {

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  ///< width × height × 4 bytes

  Bitmap() = default;
  Bitmap(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}

  bool empty() const { return width <= 0 || height <= 0; }
  std::uint8_t* row(int y) { return rgba.data() + static_cast<std::size_t>(y) * width * 4; }
  const std::uint8_t* row(int y) const { return rgba.data() + static_cast<std::size_t>(y) * width * 4; }
  /// The pixel at (x, y), y = 0 the top row.
  std::array<std::uint8_t, 4> pixel(int x, int y) const {
    const std::uint8_t* p = row(y) + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
};

}  // namespace velkor::platform
