// The power-up screen's art: the slot grounds (a filled slot's frame, an empty slot's "add" sign),
// the level-up banner and the two flashes the merging items make.
#include <cmath>

#include "Canvas.hpp"
#include "Generator.hpp"

namespace velkor::assetgen {
namespace {

// Draws four kinds of picture, namely filled and empty slot grounds, a ribbon banner and a flash
// in two positions, each on its own canvas that is saved at the end. A slot's flag picks its
// gradient and whether the plus is added, while shape and rim are shared, so the two grounds can
// replace each other. The flashes differ only by the turn that the generator passes.
void slotGround(const std::filesystem::path& file, bool empty) {
  Canvas c(92, 92);
  cairo_t* cr = c.cr();
  roundedRect(cr, 4, 4, 84, 84, 16);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 92);
  if (empty) {
    cairo_pattern_add_color_stop_rgba(p, 0, 0.2, 0.32, 0.5, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.08, 0.14, 0.26, 0.85);
  } else {
    cairo_pattern_add_color_stop_rgb(p, 0, 0.98, 0.9, 0.62);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.86, 0.66, 0.3);
  }
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_line_width(cr, 5);
  cairo_set_source_rgb(cr, 0.95, 0.82, 0.35);
  cairo_stroke(cr);
  // The plus is centred on 46, the middle of the canvas, and comes last so that the ground cannot
  // cover it.
  if (empty) {
    cairo_set_line_width(cr, 9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgb(cr, 0.95, 0.95, 1.0);
    cairo_move_to(cr, 46, 28);
    cairo_line_to(cr, 46, 64);
    cairo_move_to(cr, 28, 46);
    cairo_line_to(cr, 64, 46);
    cairo_stroke(cr);
  }
  c.save(file);
}

void banner(const std::filesystem::path& file) {
  Canvas c(360, 88);
  cairo_t* cr = c.cr();
  // The notches at (40, 44) and (320, 44) lie halfway between the edges at y = 16 and 72, the same
  // two heights the gradient runs between.
  cairo_move_to(cr, 4, 16);
  cairo_line_to(cr, 40, 44);
  cairo_line_to(cr, 4, 72);
  cairo_line_to(cr, 356, 72);
  cairo_line_to(cr, 320, 44);
  cairo_line_to(cr, 356, 16);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 16, 0, 72);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.85, 0.2, 0.25);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.5, 0.06, 0.12);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_line_width(cr, 4);
  cairo_set_source_rgb(cr, 1.0, 0.86, 0.3);
  cairo_stroke(cr);
  c.save(file);
}

// A soft burst: a yellow glow with rays, the second turned half a ray so the two alternate.
void flash(const std::filesystem::path& file, double turn) {
  Canvas c(280, 220);
  cairo_t* cr = c.cr();
  const double cx = 140, cy = 110;
  cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 4, cx, cy, 105);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 1.0, 0.85, 1.0);
  cairo_pattern_add_color_stop_rgba(glow, 0.45, 1.0, 0.9, 0.3, 0.75);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.8, 0.1, 0.0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  const int rays = 12;
  for (int i = 0; i < rays; ++i) {
    // `turn` counts in rays, not radians. Twelve rays stand 30 degrees apart, so 0.5 turns them by
    // 15 and puts each in a gap of the other flash.
    const double a = (i + turn) * 2 * M_PI / rays;
    cairo_move_to(cr, cx, cy);
    // The reach is 130 across but 100 down, an ellipse that fits the 280 x 220 canvas with 10 to
    // spare.
    cairo_line_to(cr, cx + 130 * std::cos(a - 0.07), cy + 100 * std::sin(a - 0.07));
    cairo_line_to(cr, cx + 130 * std::cos(a + 0.07), cy + 100 * std::sin(a + 0.07));
    cairo_close_path(cr);
  }
  cairo_set_source_rgba(cr, 1.0, 0.95, 0.55, 0.55);
  cairo_fill(cr);
  c.save(file);
}

}  // namespace

VELKOR_ASSET_GENERATOR(fest_power_up) {
  slotGround(outDir / "btn_item@2x.png", false);
  slotGround(outDir / "add_item@2x.png", true);
  banner(outDir / "fest_level_up@2x.png");
  flash(outDir / "fest_flash_1@2x.png", 0);
  flash(outDir / "fest_flash_2@2x.png", 0.5);
}

}  // namespace velkor::assetgen
