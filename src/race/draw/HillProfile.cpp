/*
 * Measures, for each vertical strip of a hill sprite, how far down it is fully transparent and
 * from where it is fully opaque, as fractions of its height. Both results lean to the cautious
 * side by a margin of two pixels.
 */
#include "race/draw/HillProfile.hpp"

#include <algorithm>
#include <cmath>

namespace velkor {

HillProfile HillProfile::uniform(const sprites::HillBands& bands) {
  HillProfile p;
  p.clearTop.fill(bands.clearTop);
  p.opaqueFrom.fill(bands.opaqueFrom);
  return p;
}

HillProfile HillProfile::measure(const platform::Bitmap& atlas, const SpriteCoords& c) {
  HillProfile p;
  constexpr int kMargin = 2;
  const int x0 = static_cast<int>(std::floor(c.u0 * atlas.width));
  const int x1 = static_cast<int>(std::ceil(c.u2 * atlas.width));
  const int y0 = static_cast<int>(std::floor(c.v0 * atlas.height));
  const int y1 = static_cast<int>(std::ceil(c.v1 * atlas.height));
  const float rows = static_cast<float>(y1 - y0);
  for (int k = 0; k < kHillStrips; ++k) {
    // Strips are widened into their neighbours, within the atlas, so pixels just across a border
    // count for both.
    const int sx0 = std::clamp(x0 + (x1 - x0) * k / kHillStrips - kMargin, 0, atlas.width - 1);
    const int sx1 = std::clamp(x0 + (x1 - x0) * (k + 1) / kHillStrips + kMargin, 1, atlas.width);
    int firstVisible = y1, opaqueFrom = y1;
    bool opaqueSoFar = true;
    for (int y = std::min(y1, atlas.height) - 1; y >= std::max(y0, 0); --y) {
      const std::uint8_t* row = atlas.row(y);
      bool any = false, all = true;
      for (int x = sx0; x < sx1; ++x) {
        const std::uint8_t a = row[x * 4 + 3];
        any = any || a != 0;
        all = all && a == 255;
      }
      if (any) firstVisible = y;
      // Scanning from the bottom, the first row with a pixel that is not opaque ends the solid
      // part for good.
      opaqueSoFar = opaqueSoFar && all;
      if (opaqueSoFar) opaqueFrom = y;
    }
    // In a sprite of 100 rows, first visible at 30 and opaque from 50, this gives 0.28 and 0.52.
    p.clearTop[k] = std::max(0.0f, static_cast<float>(firstVisible - y0 - kMargin) / rows);
    p.opaqueFrom[k] = std::min(1.0f, static_cast<float>(opaqueFrom - y0 + kMargin) / rows);
    p.opaqueFrom[k] = std::max(p.opaqueFrom[k], p.clearTop[k]);
  }
  return p;
}

}  // namespace velkor
