#include "platform/gl/PixelConversion.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace velkor::platform {
namespace {

// (c × 255 + a / 2) / a for every c and a, as one multiplication: the numerator stays below 2^16
// and a below 2^8, so a 32-bit reciprocal rounded up is exact (its error, under a/2^32 per unit,
// never reaches the next integer). Alpha 0 gets 0, which makes the pixel black.
constexpr std::array<std::uint64_t, 256> reciprocals() {
  std::array<std::uint64_t, 256> r{};
  for (std::uint64_t a = 1; a < 256; ++a) r[a] = (std::uint64_t{1} << 32) / a + 1;
  return r;
}
constexpr std::array<std::uint64_t, 256> kReciprocal = reciprocals();

inline std::uint8_t straight(unsigned c, unsigned a) {
  const std::uint64_t n = c * 255u + a / 2;
  return static_cast<std::uint8_t>(std::min<std::uint64_t>(255, (n * kReciprocal[a]) >> 32));
}

}  // namespace

void rgbFromRgba(const std::uint8_t* rgba, std::size_t count, std::uint8_t* rgb) {
  std::size_t i = 0;
  if constexpr (std::endian::native == std::endian::little) {
    // Four pixels in, three words out: R0G0B0R1 G1B1R2G2 B2R3G3B3.
    for (; i + 4 <= count; i += 4) {
      std::uint32_t p[4];
      std::memcpy(p, rgba + i * 4, sizeof p);
      const std::uint32_t w[3] = {(p[0] & 0xFFFFFFu) | p[1] << 24, (p[1] >> 8 & 0xFFFFu) | p[2] << 16,
                                  (p[2] >> 16 & 0xFFu) | p[3] << 8};
      std::memcpy(rgb + i * 3, w, sizeof w);
    }
  }
  for (; i < count; ++i) {
    rgb[i * 3] = rgba[i * 4];
    rgb[i * 3 + 1] = rgba[i * 4 + 1];
    rgb[i * 3 + 2] = rgba[i * 4 + 2];
  }
}

void straightFromPremultiplied(const std::uint8_t* rgba, std::size_t count, std::uint8_t* out) {
  for (std::size_t i = 0; i < count * 4; i += 4) {
    const unsigned a = rgba[i + 3];
    if (a == 255) {
      std::memcpy(out + i, rgba + i, 4);
      continue;
    }
    out[i] = straight(rgba[i], a);
    out[i + 1] = straight(rgba[i + 1], a);
    out[i + 2] = straight(rgba[i + 2], a);
    out[i + 3] = static_cast<std::uint8_t>(a);
  }
}

}  // namespace velkor::platform
