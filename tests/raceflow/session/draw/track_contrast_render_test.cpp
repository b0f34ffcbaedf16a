// The track must read as the ground in every world: in a race frame the band of the planks stands
// out from the scenery just above it by a luminance ratio of at least 3 : 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "RaceDrawFixture.hpp"

namespace velkor {
namespace {

double channel(std::uint8_t v) {
  const double c = v / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const std::array<std::uint8_t, 4>& p) {
  return 0.2126 * channel(p[0]) + 0.7152 * channel(p[1]) + 0.0722 * channel(p[2]);
}

double meanLuminance(const platform::Bitmap& b, int x, int y0, int y1) {
  double sum = 0;
  for (int y = y0; y <= y1; ++y) sum += luminance(b.pixel(x, y));
  return sum / (y1 - y0 + 1);
}

struct Scenery {
  int world;         ///< the world whose scenery is drawn
  int levelWorld;    ///< the built-in world whose first level gives the track
};

class TrackContrast : public test::RaceDrawFixture, public ::testing::WithParamInterface<Scenery> {};

TEST_P(TrackContrast, BandStandsOutFromWhatIsJustAboveIt) {
  const Scenery scenery = GetParam();
  loadBuiltIn(scenery.levelWorld, 1, 0, scenery.world);
  const platform::Bitmap picture = frame();
  const RaceState& rs = race_.race();
  const auto [bikeX, bikeY] = pixelOf(rs.moto.chassis().x, rs.moto.chassis().y);
  const auto [flagX, flagY] = pixelOf(rs.finishX, rs.finishY);
  std::vector<double> ratios;
  for (std::int32_t i = 0; i < rs.numTabuas; ++i) {
    const Tabua& p = rs.tabuas[static_cast<std::size_t>(i)];
    if (!(p.x2 > p.x1)) continue;  // a plank running back (a loop) has its band above its line
    // A sample every 24 pixels along the plank.
    const auto [ax, ay] = pixelOf(p.x1, p.y1);
    const auto [bx, by] = pixelOf(p.x2, p.y2);
    const int samples = static_cast<int>(std::hypot(bx - ax, by - ay) / 24);
    for (int k = 0; k < samples; ++k) {
      const float f = (k + 0.5f) / static_cast<float>(samples);
      const float wx = p.x1 + (p.x2 - p.x1) * f, wy = p.y1 + (p.y2 - p.y1) * f;
      const auto [x, y] = pixelOf(wx, wy);
      const int band = pixelOf(wx, wy - 0.05f).second - y;  // the free edition's band, 0.05 units
      if (x < 10 || x >= kWidth - 10 || y < 30 || y + band >= kHeight - 2 || band < 4) continue;
      if (std::hypot(x - bikeX, y - bikeY) < 140 || std::hypot(x - flagX, y - flagY) < 140) continue;
      const double track = meanLuminance(picture, x, y + 1, y + band - 1);
      const double above = meanLuminance(picture, x, y - 14, y - 5);
      ratios.push_back((std::max(track, above) + 0.05) / (std::min(track, above) + 0.05));
    }
  }
  ASSERT_GE(ratios.size(), 8u) << "too little track in view to measure";
  std::sort(ratios.begin(), ratios.end());
  // The median, so that a sample on a cactus or a tree top does not decide.
  EXPECT_GE(ratios[ratios.size() / 2], 3.0) << "world " << scenery.world << ": lowest " << ratios.front()
                                             << ", highest " << ratios.back();
  // And no stretch of the track fades into the hills.
  EXPECT_GE(ratios[ratios.size() / 5], 2.0) << "world " << scenery.world;
}

// One world for each scenery: the six regular ones and the holiday packs' (on a regular track
// where the pack has no built-in level).
INSTANTIATE_TEST_SUITE_P(EveryScenery, TrackContrast,
                         ::testing::Values(Scenery{1, 1}, Scenery{2, 2}, Scenery{3, 3}, Scenery{4, 4}, Scenery{5, 5},
                                           Scenery{6, 6}, Scenery{13, 13}, Scenery{15, 1}, Scenery{16, 1},
                                           Scenery{17, 1}, Scenery{21, 1}, Scenery{22, 1}),
                         [](const ::testing::TestParamInfo<Scenery>& info) {
                           return "World" + std::to_string(info.param.world);
                         });

}  // namespace
}  // namespace velkor
