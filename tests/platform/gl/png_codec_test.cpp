/*
 * Writes small bitmaps to PNG and reads them back to pin down how alpha is treated. Bitmaps hold
 * premultiplied colour while PNG stores straight alpha, so writing divides by alpha and reading
 * multiplies again, unless the opaque mode drops alpha altogether. Unusable input or output must
 * end in a PngError.
 */
#include "platform/gl/PngCodec.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "support/TempDir.hpp"

namespace velkor::platform {
namespace {

// The colours are premultiplied, so none exceeds its alpha. The set mixes opaque, half, fully
// transparent and very faint pixels, and all six differ, so swapped rows or columns would show.
Bitmap sample() {
  Bitmap image(3, 2);
  const std::uint8_t px[6][4] = {{255, 0, 0, 255}, {0, 128, 0, 128}, {0, 0, 0, 0},
                                 {10, 20, 30, 255}, {100, 100, 100, 200}, {1, 2, 3, 4}};
  for (int i = 0; i < 6; ++i) std::copy(px[i], px[i] + 4, image.rgba.data() + i * 4);
  return image;
}

TEST(PngCodec, RoundTripKeepsPremultipliedPixelsAndRowOrder) {
  test::TempDir dir;
  const Bitmap original = sample();
  PngCodec::write(dir / "a.png", original);
  const Bitmap back = PngCodec::read(dir / "a.png");
  ASSERT_EQ(back.width, 3);
  ASSERT_EQ(back.height, 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) {
      auto a = original.pixel(x, y), b = back.pixel(x, y);
      // Dividing by alpha and multiplying back each round, so one step of difference is allowed.
      // For example 100 at alpha 200 is stored as 128 and returns as 100.4, rounded to 100.
      for (int c = 0; c < 4; ++c) EXPECT_NEAR(a[c], b[c], 1) << x << "," << y << " channel " << c;
    }
  }
}

TEST(PngCodec, OpaqueWritesColourWithoutAlpha) {
  test::TempDir dir;
  PngCodec::write(dir / "o.png", sample(), PngCodec::Alpha::Opaque);
  const Bitmap back = PngCodec::read(dir / "o.png");
  // The premultiplied 128 is written as it stands; dividing by alpha would have made it 255.
  EXPECT_EQ(back.pixel(1, 0), (std::array<std::uint8_t, 4>{0, 128, 0, 255}));
  EXPECT_EQ(back.pixel(2, 0), (std::array<std::uint8_t, 4>{0, 0, 0, 255}));
}

TEST(PngCodec, DecodingStraightAlphaPremultiplies) {
  Bitmap straight(1, 1);
  straight.rgba = {200, 100, 50, 255};
  test::TempDir dir;
  PngCodec::write(dir / "s.png", straight);
  EXPECT_EQ(PngCodec::read(dir / "s.png").pixel(0, 0), (std::array<std::uint8_t, 4>{200, 100, 50, 255}));
  // A half-transparent white premultiplies to half grey.
  Bitmap half(1, 1);
  half.rgba = {128, 128, 128, 128};
  // 128 at alpha 128 is stored as 255, and reading gives 255 * 128 / 255 = 128 again.
  PngCodec::write(dir / "h.png", half);
  auto p = PngCodec::read(dir / "h.png").pixel(0, 0);
  EXPECT_NEAR(p[0], 128, 1);
  EXPECT_EQ(p[3], 128);
}

TEST(PngCodec, BadInputNamesTheFile) {
  test::TempDir dir;
  { std::ofstream(dir / "junk.png") << "definitely not a png"; }
  const std::vector<std::pair<std::filesystem::path, std::string>> cases = {
      {dir / "missing.png", "missing.png: cannot open"},
      {dir / "junk.png", "junk.png: not a PNG"},
  };
  for (const auto& [file, message] : cases) {
    try {
      PngCodec::read(file);
      ADD_FAILURE() << file << " was read";
    } catch (const PngError& e) {
      EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
  }
  std::vector<std::uint8_t> truncated = PngCodec::encode(sample(), PngCodec::Alpha::Keep);
  // Half the bytes still begin with a valid signature, so the failure comes from the missing data
  // and not from the junk check above.
  truncated.resize(truncated.size() / 2);
  EXPECT_THROW(PngCodec::decode(truncated, "cut.png"), PngError);
  { std::ofstream(dir / "file") << "x"; }
  // A regular file stands where the parent directory should be, so the output cannot be created.
  EXPECT_THROW(PngCodec::write(dir / "file" / "x.png", sample()), PngError);
  EXPECT_THROW(PngCodec::encode(Bitmap(), PngCodec::Alpha::Keep), PngError);
}

}  // namespace
}  // namespace velkor::platform
