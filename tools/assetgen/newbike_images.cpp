// The new-bike celebration's images, at twice the point size, in the race's warm palette: the
// three light rays "unlock_lightray1" to "_3" (sunbursts of different ray counts and tints, fading
// outwards, so that the turning layers read apart), the glow "unlock_glow" (an opaque warm-white
// core that fades to nothing at its rim, so that grown large it covers the screen), the
// achievement medal "newbike_achievement" of the achievement rows. The rays and the glow are
// larger than the UI's atlas pages so that they are drawn from their own smoothly filtered textures.
#include <cmath>
#include <string>

#include "Canvas.hpp"
#include "Generator.hpp"

namespace velkor::assetgen {
namespace {

constexpr int kBurst = 512;

struct Tint {
  double r, g, b;
};

void lightRays(const std::filesystem::path& file, int rays, double spread, Tint tint, double phase) {
  Canvas c(kBurst, kBurst);
  cairo_t* cr = c.cr();
  const double cx = kBurst / 2.0, R = kBurst / 2.0 - 2;
  for (int i = 0; i < rays; ++i) {
    const double a = phase + i * 2 * M_PI / rays, half = spread * M_PI / rays;
    cairo_move_to(cr, cx, cx);
    cairo_arc(cr, cx, cx, R, a - half, a + half);
    cairo_close_path(cr);
  }
  cairo_pattern_t* fade = cairo_pattern_create_radial(cx, cx, 0, cx, cx, R);
  cairo_pattern_add_color_stop_rgba(fade, 0.0, 1.0, 0.98, 0.88, 0.95);
  cairo_pattern_add_color_stop_rgba(fade, 0.25, tint.r, tint.g, tint.b, 0.85);
  cairo_pattern_add_color_stop_rgba(fade, 1.0, tint.r, tint.g, tint.b, 0.0);
  cairo_set_source(cr, fade);
  cairo_fill(cr);
  cairo_pattern_destroy(fade);
  c.save(file);
}

void glow(const std::filesystem::path& file) {
  Canvas c(kBurst, kBurst);
  cairo_t* cr = c.cr();
  const double cx = kBurst / 2.0, R = kBurst / 2.0;
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cx, 0, cx, cx, R);
  cairo_pattern_add_color_stop_rgba(g, 0.0, 1.0, 1.0, 0.94, 1.0);
  cairo_pattern_add_color_stop_rgba(g, 0.62, 1.0, 0.93, 0.70, 1.0);
  cairo_pattern_add_color_stop_rgba(g, 0.82, 1.0, 0.74, 0.32, 0.55);
  cairo_pattern_add_color_stop_rgba(g, 1.0, 1.0, 0.62, 0.16, 0.0);
  cairo_set_source(cr, g);
  cairo_arc(cr, cx, cx, R, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  c.save(file);
}

/// A gold medal on a rust ribbon: the mark of one achievement of the group.
void medal(const std::filesystem::path& file) {
  Canvas c(48, 48);
  cairo_t* cr = c.cr();
  cairo_set_source_rgb(cr, 0.62, 0.22, 0.06);
  cairo_move_to(cr, 14, 2);
  cairo_line_to(cr, 22, 2);
  cairo_line_to(cr, 26, 22);
  cairo_line_to(cr, 18, 22);
  cairo_close_path(cr);
  cairo_move_to(cr, 34, 2);
  cairo_line_to(cr, 26, 2);
  cairo_line_to(cr, 22, 22);
  cairo_line_to(cr, 30, 22);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_arc(cr, 24, 30, 15, 0, 2 * M_PI);
  cairo_pattern_t* fill = cairo_pattern_create_radial(20, 25, 2, 24, 30, 16);
  cairo_pattern_add_color_stop_rgb(fill, 0, 1.0, 0.95, 0.62);
  cairo_pattern_add_color_stop_rgb(fill, 1, 0.93, 0.60, 0.08);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  cairo_set_line_width(cr, 3);
  cairo_set_source_rgb(cr, 0.50, 0.24, 0.02);
  cairo_stroke(cr);
  cairo_arc(cr, 24, 30, 8, 0, 2 * M_PI);
  cairo_set_line_width(cr, 2);
  cairo_set_source_rgba(cr, 0.50, 0.24, 0.02, 0.7);
  cairo_stroke(cr);
  c.save(file);
}

}  // namespace

VELKOR_ASSET_GENERATOR(newbike_images) {
  lightRays(outDir / "unlock_lightray1@2x.png", 12, 0.55, {1.0, 0.80, 0.30}, 0.0);
  lightRays(outDir / "unlock_lightray2@2x.png", 9, 0.45, {1.0, 0.55, 0.12}, 0.3);
  lightRays(outDir / "unlock_lightray3@2x.png", 16, 0.35, {1.0, 0.95, 0.70}, 0.1);
  glow(outDir / "unlock_glow@2x.png");
  medal(outDir / "newbike_achievement@2x.png");
}

}  // namespace velkor::assetgen
