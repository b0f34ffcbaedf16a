// The race screen's brake hint, at twice the point size: a finger raised over the screen
// "VK_hint_finger_up@2x.png", the finger pressing it "VK_hint_finger_down@2x.png", a stop sign
// "VK_hint_stop@2x.png" and the red glow behind them "VK_hint_glow@2x.png".
#include <cmath>

#include "Canvas.hpp"
#include "Generator.hpp"

namespace velkor::assetgen {
namespace {

// A pointing finger seen from the side, its tip at (tipX, tipY), pointing down.
void finger(cairo_t* cr, double tipX, double tipY) {
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  roundedRect(cr, tipX - 11, tipY - 44, 22, 50, 11);  // the index finger
  roundedRect(cr, tipX - 20, tipY - 62, 44, 34, 12);  // the hand
  cairo_set_source_rgb(cr, 0.99, 0.84, 0.68);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  cairo_set_source_rgb(cr, 0.45, 0.20, 0.05);
  cairo_stroke(cr);
  roundedRect(cr, tipX - 6, tipY - 8, 12, 9, 4);  // the nail
  cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
  cairo_fill(cr);
}

void fingerImage(const std::filesystem::path& file, double tipY) {
  Canvas c(80, 100);
  finger(c.cr(), 36, tipY);
  c.save(file);
}

void stopSign(const std::filesystem::path& file) {
  Canvas c(88, 88);
  cairo_t* cr = c.cr();
  for (int i = 0; i < 8; ++i) {
    const double a = M_PI / 8 + i * M_PI / 4;
    const double x = 44 + 40 * std::cos(a), y = 44 + 40 * std::sin(a);
    if (i == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.80, 0.08, 0.06);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 4);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_stroke(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 22);
  cairo_text_extents_t e;
  cairo_text_extents(cr, "STOP", &e);
  cairo_move_to(cr, 44 - e.width / 2 - e.x_bearing, 44 - e.height / 2 - e.y_bearing);
  cairo_show_text(cr, "STOP");
  c.save(file);
}

void glow(const std::filesystem::path& file) {
  Canvas c(160, 160);
  cairo_t* cr = c.cr();
  cairo_pattern_t* fill = cairo_pattern_create_radial(80, 80, 6, 80, 80, 80);
  cairo_pattern_add_color_stop_rgba(fill, 0, 1.0, 0.35, 0.20, 0.9);
  cairo_pattern_add_color_stop_rgba(fill, 1, 1.0, 0.20, 0.10, 0.0);
  cairo_set_source(cr, fill);
  cairo_paint(cr);
  cairo_pattern_destroy(fill);
  c.save(file);
}

}  // namespace

VELKOR_ASSET_GENERATOR(racescreen_hint_images) {
  fingerImage(outDir / "VK_hint_finger_up@2x.png", 74);
  fingerImage(outDir / "VK_hint_finger_down@2x.png", 94);
  stopSign(outDir / "VK_hint_stop@2x.png");
  glow(outDir / "VK_hint_glow@2x.png");
}

}  // namespace velkor::assetgen
