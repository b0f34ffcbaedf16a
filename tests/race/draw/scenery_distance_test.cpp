// The scenery behind the track reads as distance: in every background atlas the crests of both
// hill layers are hazed and out of focus, so that they step little from what is behind them and
// the planks' band is the one crisp edge. (A hard crest reads as ground to ride on, and the track
// then looks like a wire across it.)
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/foundation/Paths.hpp"
#include "platform/gl/PngCodec.hpp"
#include "race/draw/RaceSprites.hpp"

namespace velkor {
namespace {

using Colour = std::array<double, 3>;

double distance(const Colour& a, const Colour& b) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

/// How hard the crests of one hill tile are: for columns across the tile, the tile laid over the
/// sky's own row at the left of the sky sprite (away from the sun), the change of colour (RGB,
/// 0 to 1 a channel) over the 3 pixels at the crest. The median over the columns.
double crestStep(const platform::Bitmap& atlas, const SpriteCoords& tile) {
  const int size = atlas.width;
  const int x0 = static_cast<int>(tile.u0 * size) + 2, x1 = static_cast<int>(tile.u2 * size) - 2;
  const int y0 = static_cast<int>(tile.v0 * size), y1 = static_cast<int>(tile.v1 * size);
  const int skyX = static_cast<int>(sprites::sky.u0 * size) + 4;
  const int skyY0 = static_cast<int>(sprites::sky.v0 * size), skyH = static_cast<int>(sprites::sky.height() * size);
  auto seen = [&](int x, int y) {
    const int sy = skyY0 + std::clamp((y - y0) * skyH / (y1 - y0), 0, skyH - 1);
    const auto p = atlas.pixel(x, y), s = atlas.pixel(skyX, sy);
    const double cover = p[3] / 255.0;
    Colour c;
    for (int k = 0; k < 3; ++k) c[static_cast<std::size_t>(k)] = (p[k] + s[k] * (1 - cover)) / 255.0;
    return c;
  };
  std::vector<double> steps;
  for (int x = x0; x < x1; x += 7) {
    int crest = y0;
    while (crest < y1 && atlas.pixel(x, crest)[3] < 128) ++crest;
    if (crest - 2 < y0 || crest + 3 >= y1) continue;
    steps.push_back(distance(seen(x, crest - 1), seen(x, crest + 2)));
  }
  if (steps.size() < 20) return 0;  // too few crests to judge; the checks below fail on it
  std::sort(steps.begin(), steps.end());
  return steps[steps.size() / 2];
}

class SceneryDistance : public ::testing::TestWithParam<const char*> {};

TEST_P(SceneryDistance, HillCrestsFadeIntoWhatIsBehindThem) {
  const auto file = platform::Paths::resource(GetParam());
  ASSERT_TRUE(file) << GetParam() << " was not generated";
  const platform::Bitmap atlas = platform::PngCodec::read(*file);
  const double far = crestStep(atlas, sprites::farHills);
  const double near = crestStep(atlas, sprites::nearHills);
  EXPECT_GT(far, 0.0) << "no far crest found";
  EXPECT_GT(near, 0.0) << "no near crest found";
  // Drawn sharp and only lightly hazed, crests stepped by up to 0.38 (far) and 0.54 (near) here;
  // hazed and out of focus, by at most 0.19 and 0.37. The near layer is judged over the sky too,
  // though the far hills are often behind it.
  EXPECT_LT(far, 0.2) << GetParam();
  EXPECT_LT(near, 0.4) << GetParam();
}

// Every scenery, in the size the race uses on most devices.
INSTANTIATE_TEST_SUITE_P(EveryScenery, SceneryDistance,
                         ::testing::Values("velkor_textura1.png", "velkor_textura2.png", "velkor_textura3.png",
                                           "velkor_textura4.png", "velkor_textura5.png", "velkor_textura6.png",
                                           "velkor_textura_holiday1.png", "velkor_textura_halloween.png",
                                           "velkor_textura_thanksgiving.png", "velkor_textura_superbowl_2048px.png",
                                           "velkor_textura_4thjuly_2048px.png", "velkor_textura_easter.png"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           name = name.substr(0, name.find('.'));
                           std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                           return name;
                         });

}  // namespace
}  // namespace velkor
