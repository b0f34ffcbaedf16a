// The gift list's pictures, at twice the point size: the row backgrounds of a 380×60-point row
// (one row alone, the first, a middle and the last, rounded where the list's panel is), the
// action button, and the friend's placeholder picture shown until the real one arrives.
#include <cmath>
#include <string>

#include "Canvas.hpp"
#include "Generator.hpp"

namespace velkor::assetgen {
namespace {

constexpr int kScale = 2;
constexpr int kWidth = 380 * kScale;
constexpr int kHeight = 60 * kScale;

// A rectangle whose top and/or bottom corners are rounded.
void rowPath(cairo_t* cr, double x, double y, double w, double h, double r, bool top, bool bottom) {
  const double rt = top ? r : 0, rb = bottom ? r : 0;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x + rt, y);
  cairo_line_to(cr, x + w - rt, y);
  if (rt > 0) cairo_arc(cr, x + w - rt, y + rt, rt, -M_PI / 2, 0);
  cairo_line_to(cr, x + w, y + h - rb);
  if (rb > 0) cairo_arc(cr, x + w - rb, y + h - rb, rb, 0, M_PI / 2);
  cairo_line_to(cr, x + rb, y + h);
  if (rb > 0) cairo_arc(cr, x + rb, y + h - rb, rb, M_PI / 2, M_PI);
  cairo_line_to(cr, x, y + rt);
  if (rt > 0) cairo_arc(cr, x + rt, y + rt, rt, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void row(const std::filesystem::path& file, bool top, bool bottom) {
  Canvas c(kWidth, kHeight);
  cairo_t* cr = c.cr();
  rowPath(cr, 2, top ? 2 : 0, kWidth - 4, kHeight - (top ? 2 : 0) - (bottom ? 2 : 0), 18, top, bottom);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, kHeight);
  cairo_pattern_add_color_stop_rgb(fill, 0, 1.00, 0.96, 0.86);
  cairo_pattern_add_color_stop_rgb(fill, 1, 0.93, 0.84, 0.66);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  cairo_set_line_width(cr, 2);
  cairo_set_source_rgb(cr, 0.61, 0.16, 0.0);
  cairo_stroke(cr);
  // The seam to the next row: a thin line at the bottom of every row but the last.
  if (!bottom) {
    cairo_set_source_rgba(cr, 0.61, 0.16, 0.0, 0.45);
    cairo_rectangle(cr, 16, kHeight - 2, kWidth - 32, 2);
    cairo_fill(cr);
  }
  c.save(file);
}

void button(const std::filesystem::path& file) {
  Canvas c(96 * kScale, 36 * kScale);
  cairo_t* cr = c.cr();
  roundedRect(cr, 3, 3, c.width() - 6, c.height() - 6, 14);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, c.height());
  cairo_pattern_add_color_stop_rgb(fill, 0, 0.95, 0.40, 0.12);
  cairo_pattern_add_color_stop_rgb(fill, 1, 0.70, 0.16, 0.02);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  cairo_set_line_width(cr, 3);
  cairo_set_source_rgb(cr, 0.45, 0.10, 0.0);
  cairo_stroke(cr);
  c.save(file);
}

void friendPlaceholder(const std::filesystem::path& file) {
  Canvas c(44 * kScale, 44 * kScale);
  cairo_t* cr = c.cr();
  cairo_set_source_rgb(cr, 0.80, 0.72, 0.60);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.55, 0.45, 0.35);
  cairo_arc(cr, c.width() / 2.0, c.height() * 0.38, c.width() * 0.18, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_arc(cr, c.width() / 2.0, c.height() * 1.02, c.width() * 0.36, M_PI, 2 * M_PI);
  cairo_fill(cr);
  c.save(file);
}

}  // namespace

VELKOR_ASSET_GENERATOR(giftlist_images) {
  row(outDir / "giftlist_cell_one@2x.png", true, true);
  row(outDir / "giftlist_cell_topo@2x.png", true, false);
  row(outDir / "giftlist_cell_middle@2x.png", false, false);
  row(outDir / "giftlist_cell_bottom@2x.png", false, true);
  button(outDir / "giftlist_button@2x.png");
  friendPlaceholder(outDir / "giftlist_friend@2x.png");
}

}  // namespace velkor::assetgen
