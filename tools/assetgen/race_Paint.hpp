// Small painting helpers shared by the race art generators: colours, seamless silhouettes,
// scenery props and the final downscale to the reduced-size set.
#pragma once

#include <cairo.h>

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
