/*
 * Reduces the plain lower part of each sky column to a few colour knots joined by straight lines.
 * Each column is scanned from the bottom for rows of one opaque colour, and their colours are then
 * thinned out as far as the tolerance allows. A column without enough plain rows keeps its
 * defaults and so counts as detail all the way down.
 */
#include "race/draw/SkyProfile.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace velkor {
namespace {

using Rgb = std::array<float, 3>;

Rgb colourAt(const platform::Bitmap& atlas, int x, int y) {
  const std::uint8_t* p = atlas.row(y) + x * 4;
  return {static_cast<float>(p[0]), static_cast<float>(p[1]), static_cast<float>(p[2])};
}

/// Whether the line from row s to row e stays within the tolerance of every row between.
bool straight(const std::vector<Rgb>& rows, std::size_t s, std::size_t e) {
  // Neighbouring rows have nothing between them and always pass.
  for (std::size_t r = s + 1; r < e; ++r) {
    const float f = static_cast<float>(r - s) / static_cast<float>(e - s);
    for (int ch = 0; ch < 3; ++ch) {
      const float line = rows[s][ch] + (rows[e][ch] - rows[s][ch]) * f;
      if (std::fabs(line - rows[r][ch]) > SkyProfile::kTolerance) return false;
    }
  }
  return true;
}

}  // namespace

SkyProfile SkyProfile::measure(const platform::Bitmap& atlas, const SpriteCoords& c) {
  SkyProfile p;
  constexpr int kMargin = 2;
  const int x0 = static_cast<int>(std::floor(c.u0 * atlas.width));
  const int x1 = static_cast<int>(std::ceil(c.u2 * atlas.width));
  const int y0 = std::max(0, static_cast<int>(std::floor(c.v0 * atlas.height)));
  const int y1 = std::min(atlas.height, static_cast<int>(std::ceil(c.v1 * atlas.height)));
  if (y1 - y0 < 2 * kMargin + 2 || x1 <= x0) return p;
  const float height = c.height() * static_cast<float>(atlas.height);
  const float top = c.v0 * static_cast<float>(atlas.height);
  for (int k = 0; k < kSkyColumns; ++k) {
    // The margin overlaps the neighbouring columns. For a sky 960 texels wide starting at 3,
    // column 1 is checked from 61 up to 125 instead of 63 to 123.
    const int sx0 = std::clamp(x0 + (x1 - x0) * k / kSkyColumns - kMargin, 0, atlas.width - 1);
    const int sx1 = std::clamp(x0 + (x1 - x0) * (k + 1) / kSkyColumns + kMargin, sx0 + 1, atlas.width);
    const std::size_t bytes = static_cast<std::size_t>(sx1 - sx0) * 4;
    // Plain rows, from the bottom up: one opaque colour across the column.
    int plain = y1;
    for (int y = y1 - 1; y >= y0; --y) {
      const std::uint8_t* row = atlas.row(y) + sx0 * 4;
      // Only the first texel's alpha is tested, since the others must equal it in all four bytes.
      bool same = row[3] == 255;
      for (std::size_t b = 4; same && b < bytes; b += 4) same = std::memcmp(row, row + b, 4) == 0;
      if (!same) break;
      plain = y;
    }
    if (plain > y0) plain += kMargin;  // filtered samples of the detail above reach this far
    if (y1 - plain < 2) continue;
    std::vector<Rgb> rows;
    // Any texel of a plain row would do, as they are all equal.
    for (int y = plain; y < y1; ++y) rows.push_back(colourAt(atlas, sx0, y));
    Column& column = p.columns[static_cast<std::size_t>(k)];
    auto knot = [&](std::size_t r) {
      column.knots.push_back({(static_cast<float>(plain) + static_cast<float>(r) + 0.5f - top) / height, rows[r]});
    };
    std::size_t s = 0;
    knot(s);
    while (s + 1 < rows.size()) {
      // The next row always fits, so each turn moves on and the last knot falls on the last row.
      std::size_t e = s + 1;
      while (e + 1 < rows.size() && straight(rows, s, e + 1)) ++e;
      knot(e);
      s = e;
    }
    column.plainFrom = column.knots.front().t;
  }
  return p;
}

}  // namespace velkor
