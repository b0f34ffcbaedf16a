// Where a hill tile of the background atlas is empty, partly transparent and opaque, measured
// strip by strip from its image when the atlas is loaded. The background drawing uses it to skip
// empty rows, to draw opaque rows without blending and to leave out what a nearer layer hides.
#pragma once

#include <array>

#include "platform/gl/Bitmap.hpp"
#include "race/draw/RaceSprites.hpp"

namespace velkor {

inline constexpr int kHillStrips = 16;

struct HillProfile {
  /// Per vertical strip of the tile, as fractions of its height from the top: rows above
  /// `clearTop` are fully transparent, rows from `opaqueFrom` down fully opaque.
  std::array<float, kHillStrips> clearTop{}, opaqueFrom{};

  /// The same bands across the whole tile.
  static HillProfile uniform(const sprites::HillBands& bands);
  /// Measured from the atlas image (premultiplied RGBA) for the sprite c; a margin of two texels
  /// keeps filtered edges in the blended part.
  static HillProfile measure(const platform::Bitmap& atlas, const SpriteCoords& c);
};

}  // namespace velkor
