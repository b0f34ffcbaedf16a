// The plain-sky measure: which rows of each column are a bare gradient, and knots whose line
// stays on every such row's colour.
#include <gtest/gtest.h>

#include <cmath>

#include "race/draw/SkyProfile.hpp"

namespace velkor {
namespace {

constexpr int kSize = 256;

// A 256 x 256 atlas whose whole area is the sky: a two-part gradient (bent at row 100) with a
// white cloud texel at (40, 30) and a half-transparent texel at (200, 180).
platform::Bitmap sky() {
  platform::Bitmap image(kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      std::uint8_t* p = image.row(y) + x * 4;
      const double t = y < 100 ? y / 100.0 * 0.5 : 0.5 + (y - 100) / 156.0 * 0.5;
      p[0] = static_cast<std::uint8_t>(std::lround(20 + 200 * t));
      p[1] = static_cast<std::uint8_t>(std::lround(80 + 100 * t * t));  // curved: needs several knots
      p[2] = 250;
      p[3] = 255;
    }
  std::uint8_t* cloud = image.row(30) + 40 * 4;
  cloud[0] = cloud[1] = cloud[2] = 255;
  std::uint8_t* thin = image.row(180) + 200 * 4;
  thin[3] = 128;
  return image;
}

TEST(SkyProfileTest, PlainRowsStartBelowTheDetailOfTheirColumnAndTheKnotsFollowEveryRow) {
  const platform::Bitmap image = sky();
  const SkyProfile p = SkyProfile::measure(image, spriteRect(0, 0, 1, 1, 0.5f, 0.5f));
  const float row = 1.0f / kSize;
  // Column 2 (texels 32 to 47) has the cloud at row 30: plain from two rows below it; column 12
  // (192 to 207) is not plain above its half-transparent texel's row and the filter margin, and
  // the others are plain from the top row.
  EXPECT_NEAR(p.columns[2].plainFrom, 33.5f * row, 1e-4);
  EXPECT_NEAR(p.columns[12].plainFrom, 183.5f * row, 1e-4);
  EXPECT_NEAR(p.columns[7].plainFrom, 0.5f * row, 1e-4);
  // The margin reaches the neighbour columns too: texel 40 is within two texels of column 2 only.
  EXPECT_NEAR(p.columns[1].plainFrom, 0.5f * row, 1e-4);
  for (int k : {2, 7, 12}) {
    const auto& knots = p.columns[static_cast<std::size_t>(k)].knots;
    ASSERT_GE(knots.size(), 3u) << k;
    EXPECT_LT(knots.size(), 40u) << k;  // a few lines, not a knot per row
    EXPECT_NEAR(knots.back().t, (kSize - 0.5f) * row, 1e-4);
    std::size_t i = 0;
    for (int y = static_cast<int>(std::lround(knots.front().t * kSize - 0.5f)); y < kSize; ++y) {
      const float t = (y + 0.5f) * row;
      while (i + 2 < knots.size() && knots[i + 1].t < t) ++i;
      const float f = (t - knots[i].t) / (knots[i + 1].t - knots[i].t);
      for (int ch = 0; ch < 3; ++ch) {
        const float line = knots[i].rgb[ch] + (knots[i + 1].rgb[ch] - knots[i].rgb[ch]) * f;
        EXPECT_LE(std::fabs(line - image.pixel(k * 16 + 8, y)[ch]), SkyProfile::kTolerance + 1e-3f)
            << "column " << k << " row " << y;
      }
    }
  }
}

TEST(SkyProfileTest, AColumnWithDetailInItsLastRowsHasNoPlainPart) {
  platform::Bitmap image = sky();
  image.row(kSize - 1)[100 * 4] = 0;
  const SkyProfile p = SkyProfile::measure(image, spriteRect(0, 0, 1, 1, 0.5f, 0.5f));
  EXPECT_EQ(p.columns[6].plainFrom, 1.0f);
  EXPECT_TRUE(p.columns[6].knots.empty());
}

}  // namespace
}  // namespace velkor
