// The Easter screens' egg pictures "egg01" to "egg10", at twice the point size: painted eggs in
// ten colour schemes, each with a band and dots.
#include <cmath>
#include <cstdio>
#include <string>

#include "Canvas.hpp"
#include "Generator.hpp"

namespace velkor::assetgen {
namespace {

// Adds an egg outline centred on (cx, cy). The restore undoes only the shift: cairo keeps path
// points already transformed, so they stay in place. h is the true height, but w sets the control
// points; the curve swells to about 0.79 of it, so 46 gives roughly 36 pixels.
void eggPath(cairo_t* cr, double cx, double cy, double w, double h) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_move_to(cr, 0, -h / 2);
  cairo_curve_to(cr, w * 0.55, -h / 2, w / 2, h * 0.45, 0, h / 2);
  cairo_curve_to(cr, -w / 2, h * 0.45, -w * 0.55, -h / 2, 0, -h / 2);
  cairo_close_path(cr);
  cairo_restore(cr);
}

// n must be 0 to 9, since it indexes the colour table unchecked.
void egg(const std::filesystem::path& out, int n) {
  // One row for each egg, holding two colours that are read below as base and band.
  static const double colours[10][2][3] = {
      {{0.95, 0.45, 0.55}, {1.0, 0.9, 0.3}}, {{0.35, 0.65, 0.95}, {1.0, 1.0, 1.0}}, {{0.45, 0.85, 0.45}, {0.95, 0.4, 0.6}},
      {{1.0, 0.8, 0.25}, {0.4, 0.3, 0.9}},   {{0.7, 0.45, 0.95}, {0.4, 0.95, 0.8}}, {{1.0, 0.55, 0.2}, {0.3, 0.7, 1.0}},
      {{0.3, 0.85, 0.85}, {1.0, 0.85, 0.4}}, {{0.95, 0.3, 0.3}, {1.0, 1.0, 0.8}},   {{0.6, 0.8, 0.3}, {0.9, 0.4, 0.9}},
      {{0.9, 0.9, 0.95}, {0.95, 0.5, 0.2}}};
  const auto& base = colours[n][0];
  const auto& band = colours[n][1];
  Canvas c(60, 72);
  cairo_t* cr = c.cr();
  // A height of 64 around y = 37 spans 5 to 69 on the 72 pixel canvas.
  eggPath(cr, 30, 37, 46, 64);
  cairo_set_source_rgb(cr, base[0], base[1], base[2]);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_set_source_rgb(cr, band[0], band[1], band[2]);
  cairo_rectangle(cr, 0, 32 + (n % 3) * 4, 60, 9);
  cairo_fill(cr);
  for (int i = 0; i < 4; ++i) {
    cairo_arc(cr, 14 + i * 11, 22 + (i % 2) * 5, 3, 0, 2 * M_PI);
    cairo_arc(cr, 12 + i * 12, 55 - (i % 2) * 4, 2.5, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  cairo_set_line_width(cr, 3);
  cairo_set_source_rgb(cr, 0.3, 0.15, 0.05);
  cairo_stroke(cr);
  char name[24];
  std::snprintf(name, sizeof name, "egg%02d@2x.png", n + 1);
  c.save(out / name);
}

}  // namespace

VELKOR_ASSET_GENERATOR(easter_images) {
  for (int n = 0; n < 10; ++n) egg(outDir, n);
}

}  // namespace velkor::assetgen
