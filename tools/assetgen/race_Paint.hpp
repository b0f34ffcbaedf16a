// Small painting helpers shared by the race art generators: colours, seamless silhouettes,
// scenery props and the final downscale to the reduced-size set.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "Canvas.hpp"

namespace velkor::assetgen::race {

struct Rgb {
  double r, g, b;
};

constexpr Rgb rgb(uint32_t hex) {
  return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0};
}
inline Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline Rgb shade(Rgb a, double f) { return f < 1 ? mix({0, 0, 0}, a, f) : mix(a, {1, 1, 1}, f - 1); }
/// Distance in the air: the colour drawn towards the sky at the horizon by `haze` and towards its own
/// grey by `fade`, so a layer further back looks lighter and duller than the track in front.
inline Rgb distant(Rgb c, Rgb horizon, double haze, double fade) {
  const double grey = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
  return mix(mix(c, {grey, grey, grey}, fade), horizon, haze);
}
/// Puts a band of the canvas out of focus: rows y0 to y1 of a tile of `period` columns from x0.
/// The race blends its textures as premultiplied colour with the source alpha again, so a wide
/// half-transparent edge would draw as a dark halo; the edge's coverage therefore stays as it
/// was (its pixels lightened to make up for the second multiply as far as they can), and instead the colour is blurred (two box passes of `radius` pixels each way) over
/// `backdrop(row)`, the colour expected behind that row, so that the picture inside an edge fades
/// into what is seen beyond it. Columns wrap at the period, so a tile that repeats sideways stays
/// seamless (the two columns beside the tile get the wrapped neighbours, for filtered sampling);
/// rows are held at the band's edges.
inline void soften(cairo_t* cr, int x0, int period, int y0, int y1, int radius,
                   const std::function<Rgb(int row)>& backdrop) {
  cairo_surface_t* s = cairo_get_target(cr);
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  const int rows = y1 - y0, span = 2 * radius + 1;
  auto pixelRow = [&](int y) { return reinterpret_cast<uint32_t*>(data + (y0 + y) * stride); };
  // Opaque colour over the backdrop, one float triple per pixel, and the coverage kept aside.
  const size_t n = static_cast<size_t>(period) * static_cast<size_t>(rows);
  std::vector<float> colour(3 * n);
  std::vector<uint8_t> alpha(n);
  for (int y = 0; y < rows; ++y) {
    const Rgb back = backdrop(y0 + y);
    const double bc[3] = {back.b, back.g, back.r};  // cairo's ARGB32 word: blue in the low byte
    for (int x = 0; x < period; ++x) {
      const uint32_t p = pixelRow(y)[x0 + x];
      const size_t i = static_cast<size_t>(y) * period + x;
      alpha[i] = static_cast<uint8_t>(p >> 24);
      const double cover = alpha[i] / 255.0;
      for (int c = 0; c < 3; ++c)
        colour[3 * i + c] = static_cast<float>(((p >> (8 * c)) & 0xff) / 255.0 + bc[c] * (1 - cover));
    }
  }
  std::vector<float> line, out;
  auto blurLine = [&](int count, size_t first, size_t step, bool wrap) {
    line.resize(3 * static_cast<size_t>(count));
    out.resize(line.size());
    for (int i = 0; i < count; ++i)
      for (int c = 0; c < 3; ++c) line[3 * i + c] = colour[3 * (first + i * step) + c];
    auto get = [&](int j, int c) {
      const int k = wrap ? (j % count + count) % count : std::clamp(j, 0, count - 1);
      return line[3 * static_cast<size_t>(k) + c];
    };
    for (int pass = 0; pass < 2; ++pass) {
      for (int c = 0; c < 3; ++c) {
        double sum = 0;
        for (int k = -radius; k <= radius; ++k) sum += get(k, c);
        for (int i = 0; i < count; ++i) {
          out[3 * i + c] = static_cast<float>(sum / span);
          sum += get(i + radius + 1, c) - get(i - radius, c);
        }
      }
      line.swap(out);
    }
    for (int i = 0; i < count; ++i)
      for (int c = 0; c < 3; ++c) colour[3 * (first + i * step) + c] = line[3 * i + c];
  };
  for (int y = 0; y < rows; ++y) blurLine(period, static_cast<size_t>(y) * period, 1, true);
  for (int x = 0; x < period; ++x) blurLine(rows, static_cast<size_t>(x), static_cast<size_t>(period), false);
  for (int y = 0; y < rows; ++y)
    for (int x = -2; x < period + 2; ++x) {
      const size_t i = static_cast<size_t>(y) * period + (x + period) % period;
      uint32_t p = static_cast<uint32_t>(alpha[i]) << 24;
      for (int c = 0; c < 3; ++c) {
        // Stored as if not premultiplied where coverage allows, so that the race's second multiply
        // by alpha leaves an edge pixel as light as its colour instead of drawing a dark fringe.
        const double v = std::clamp(static_cast<double>(colour[3 * i + c]), 0.0, alpha[i] / 255.0);
        p |= static_cast<uint32_t>(std::lround(v * 255)) << (8 * c);
      }
      pixelRow(y)[x0 + x] = p;
    }
  cairo_surface_mark_dirty(s);
}

inline void setColor(cairo_t* cr, Rgb c, double alpha = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

/// A deterministic pseudo-random source, so every build draws the same art.
class Rng {
 public:
  explicit Rng(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  double next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ & 0xffffff) / double(0x1000000);
  }
  double range(double a, double b) { return a + (b - a) * next(); }

 private:
  uint32_t state_;
};

/// A periodic height profile over t in [0, 1): the sum of sines with whole-number periods, so a
/// strip drawn with it tiles without a seam.
struct Wave {
  double amplitude;
  int periods;
  double phase;
};
inline double profile(const std::vector<Wave>& waves, double t) {
  double y = 0;
  for (const Wave& w : waves) y += w.amplitude * std::sin(2 * M_PI * (w.periods * t + w.phase));
  return y;
}

/// Fills the area under a silhouette: x from x0 to x0 + w (extended by `bleed` pixels on both
/// sides with the periodic continuation), top at topY(t) in pixels, down to bottomY.
inline void silhouettePath(cairo_t* cr, double x0, double w, double bottomY, double bleed,
                           const std::function<double(double)>& topY) {
  cairo_new_path(cr);
  cairo_move_to(cr, x0 - bleed, bottomY);
  for (double x = x0 - bleed; x <= x0 + w + bleed + 0.5; x += 2.0) {
    double t = (x - x0) / w;
    t -= std::floor(t);
    cairo_line_to(cr, x, topY(t));
  }
  cairo_line_to(cr, x0 + w + bleed, bottomY);
  cairo_close_path(cr);
}

inline void verticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double a0 = 1, double a1 = 1) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, a0);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, a1);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

inline void circle(cairo_t* cr, double x, double y, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

inline void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

/// Runs `draw` clipped to a rectangle, with the canvas state restored afterwards.
inline void clipped(cairo_t* cr, double x, double y, double w, double h, const std::function<void()>& draw) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  draw();
  cairo_restore(cr);
}

/// Writes `full` and, when `reducedName` is not empty, the same picture at half size.
inline void saveWithReduced(const Canvas& full, const std::filesystem::path& outDir, const std::string& fullName,
                            const std::string& reducedName) {
  full.save(outDir / fullName);
  if (reducedName.empty()) return;
  Canvas half(full.width() / 2, full.height() / 2);
  cairo_t* cr = half.cr();
  cairo_scale(cr, 0.5, 0.5);
  cairo_set_source_surface(cr, cairo_get_target(full.cr()), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  half.save(outDir / reducedName);
}

}  // namespace velkor::assetgen::race
