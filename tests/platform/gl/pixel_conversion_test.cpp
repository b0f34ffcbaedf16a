#include "platform/gl/PixelConversion.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace velkor::platform {
namespace {

// The rounding the PNG files have always been written with, one division per channel.
std::uint8_t dividedStraight(unsigned c, unsigned a) {
  if (a == 255) return static_cast<std::uint8_t>(c);
  if (a == 0) return 0;
  return static_cast<std::uint8_t>(std::min(255u, (c * 255 + a / 2) / a));
}

TEST(PixelConversion, UnpremultiplyMatchesDivisionForEveryColourAndAlpha) {
  // Every colour byte with every alpha, colours above alpha included (damaged or blended
  // pictures have them), so no pair can round differently.
  std::vector<std::uint8_t> in;
  for (unsigned a = 0; a < 256; ++a) {
    for (unsigned c = 0; c < 256; ++c) in.insert(in.end(), {std::uint8_t(c), std::uint8_t(255 - c), std::uint8_t(c / 2), std::uint8_t(a)});
  }
  const std::size_t count = in.size() / 4;
  std::vector<std::uint8_t> out(in.size(), 0xAB);
  straightFromPremultiplied(in.data(), count, out.data());
  for (std::size_t i = 0; i < count; ++i) {
    const unsigned a = in[i * 4 + 3];
    for (int k = 0; k < 3; ++k) {
      ASSERT_EQ(out[i * 4 + k], dividedStraight(in[i * 4 + k], a)) << "colour " << int(in[i * 4 + k]) << " alpha " << a;
    }
    ASSERT_EQ(out[i * 4 + 3], a);
  }
}

TEST(PixelConversion, EdgePixels) {
  struct Case {
    std::uint8_t premultiplied[4];
    std::uint8_t straight[4];
  };
  const Case cases[] = {
      {{0, 0, 0, 0}, {0, 0, 0, 0}},             // transparent
      {{9, 200, 255, 0}, {0, 0, 0, 0}},         // transparent with colour left in it: black
      {{1, 0, 1, 1}, {255, 0, 255, 1}},         // the faintest alpha
      {{0, 1, 2, 2}, {0, 128, 255, 2}},
      {{254, 253, 0, 254}, {255, 254, 0, 254}},
      {{127, 128, 1, 254}, {128, 129, 1, 254}},
      {{255, 0, 17, 255}, {255, 0, 17, 255}},   // opaque passes through
      {{255, 255, 255, 128}, {255, 255, 255, 128}},  // over-bright colour clamps
  };
  for (const Case& c : cases) {
    std::uint8_t out[4] = {};
    straightFromPremultiplied(c.premultiplied, 1, out);
    EXPECT_EQ(std::vector<std::uint8_t>(out, out + 4), std::vector<std::uint8_t>(c.straight, c.straight + 4))
        << int(c.premultiplied[0]) << "," << int(c.premultiplied[1]) << "," << int(c.premultiplied[2]) << ","
        << int(c.premultiplied[3]);
  }
}

TEST(PixelConversion, RgbDropsAlphaForEveryLength) {
  // Lengths around the four-pixel groups, each checked to its last byte and not one byte beyond.
  for (std::size_t count = 0; count <= 9; ++count) {
    std::vector<std::uint8_t> in(count * 4);
    for (std::size_t i = 0; i < in.size(); ++i) in[i] = static_cast<std::uint8_t>(i * 37 + 5);
    std::vector<std::uint8_t> out(count * 3 + 4, 0xCD);
    rgbFromRgba(in.data(), count, out.data());
    for (std::size_t i = 0; i < count; ++i) {
      for (int k = 0; k < 3; ++k) ASSERT_EQ(out[i * 3 + k], in[i * 4 + k]) << "pixel " << i << " of " << count;
    }
    for (std::size_t i = count * 3; i < out.size(); ++i) ASSERT_EQ(out[i], 0xCD) << "written past " << count;
  }
}

}  // namespace
}  // namespace velkor::platform
