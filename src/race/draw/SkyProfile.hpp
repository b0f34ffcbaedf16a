// Where the sky of a background atlas is nothing but a vertical gradient, measured column by
// column from its image when the atlas is loaded. There the background draws the sky as a few
// colour-shaded quads instead of sampling the texture for every pixel: the same picture for far
// less fill work in a software renderer.
#pragma once

#include <array>
#include <vector>

#include "platform/gl/Bitmap.hpp"
#include "race/draw/SpriteCoords.hpp"

namespace velkor {

inline constexpr int kSkyColumns = 16;

struct SkyProfile {
  /// A colour down the plain part of a column (opaque RGB, 0 to 255) at a depth t (fraction of
  /// the sky's height from its top, at a texel row's centre); linear between knots.
  struct Knot {
    float t;
    std::array<float, 3> rgb;
  };
  struct Column {
    /// Rows from `plainFrom` (fraction of the height from the top) down are each one colour
    /// across the column, opaque; 1 when no such rows end the column.
    float plainFrom = 1.0f;
    /// At least two knots when plainFrom < 1, the first at plainFrom, the last at the last row.
    std::vector<Knot> knots;
  };
  std::array<Column, kSkyColumns> columns;

  /// Largest difference, per channel, between the knots' line and any plain row it stands for.
  static constexpr float kTolerance = 1.0f;

  /// Measured from the atlas image (premultiplied RGBA) for the sky sprite c; a margin of two
  /// texels on each side keeps filtered samples of the detail out of the plain part.
  static SkyProfile measure(const platform::Bitmap& atlas, const SpriteCoords& c);
};

}  // namespace velkor
