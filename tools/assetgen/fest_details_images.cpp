// The tournament details' art: the two pages' ground, the refresh button, the prize chests (won
// and not), the prize bar (ground, fill, frame) and the place markers standing over the chests.
#include <cmath>
#include <string>

#include "Canvas.hpp"
#include "Generator.hpp"

namespace velkor::assetgen {
namespace {

struct Rgb {
  double r, g, b;
};

void fill(cairo_t* cr, Rgb c) { cairo_set_source_rgb(cr, c.r, c.g, c.b); }

void verticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

// A chest seen from the front: a rounded lid over a box, bands and a lock. An empty chest is a
// dim outline, so that the row shows how many of the ten were earned.
void chest(const std::filesystem::path& file, bool won) {
  Canvas c(64, 64);
  cairo_t* cr = c.cr();
  const Rgb edge{0.12, 0.07, 0.02};
  cairo_set_line_width(cr, 3);
  roundedRect(cr, 6, 26, 52, 32, 4);
  if (won) {
    verticalGradient(cr, 26, 58, {0.35, 0.7, 1.0}, {0.08, 0.3, 0.75});
  } else {
    cairo_set_source_rgba(cr, 0.2, 0.25, 0.3, 0.55);
    cairo_fill_preserve(cr);
  }
  fill(cr, won ? edge : Rgb{0.45, 0.5, 0.55});
  cairo_stroke(cr);
  cairo_move_to(cr, 6, 28);
  cairo_curve_to(cr, 6, 6, 58, 6, 58, 28);
  cairo_close_path(cr);
  if (won) {
    verticalGradient(cr, 8, 28, {0.55, 0.85, 1.0}, {0.2, 0.5, 0.9});
  } else {
    cairo_set_source_rgba(cr, 0.25, 0.3, 0.35, 0.55);
    cairo_fill_preserve(cr);
  }
  fill(cr, won ? edge : Rgb{0.45, 0.5, 0.55});
  cairo_stroke(cr);
  if (!won) {
    c.save(file);
    return;
  }
  // Gold bands and the lock.
  fill(cr, {1.0, 0.82, 0.25});
  cairo_rectangle(cr, 14, 12, 6, 46);
  cairo_rectangle(cr, 44, 12, 6, 46);
  cairo_fill(cr);
  roundedRect(cr, 26, 24, 12, 14, 2);
  fill(cr, {1.0, 0.88, 0.35});
  cairo_fill_preserve(cr);
  fill(cr, edge);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  c.save(file);
}

void bar(const std::filesystem::path& file, int w, int h, Rgb top, Rgb bottom, bool frameOnly) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  roundedRect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2.0);
  if (frameOnly) {
    cairo_set_line_width(cr, 3);
    fill(cr, {0.95, 0.85, 0.4});
    cairo_stroke(cr);
  } else {
    verticalGradient(cr, 0, h, top, bottom);
    cairo_new_path(cr);
  }
  c.save(file);
}

// A place marker: a round badge in the place's colour with a small pointer below.
void marker(const std::filesystem::path& file, Rgb colour) {
  Canvas c(48, 48);
  cairo_t* cr = c.cr();
  cairo_move_to(cr, 18, 38);
  cairo_line_to(cr, 24, 47);
  cairo_line_to(cr, 30, 38);
  cairo_close_path(cr);
  fill(cr, {0.2, 0.1, 0.02});
  cairo_fill(cr);
  cairo_arc(cr, 24, 22, 19, 0, 2 * M_PI);
  verticalGradient(cr, 3, 41, {std::min(1.0, colour.r + 0.2), std::min(1.0, colour.g + 0.2), std::min(1.0, colour.b + 0.2)},
                   colour);
  cairo_set_line_width(cr, 3);
  fill(cr, {0.2, 0.1, 0.02});
  cairo_stroke(cr);
  c.save(file);
}

void refreshButton(const std::filesystem::path& file) {
  Canvas c(76, 56);
  cairo_t* cr = c.cr();
  roundedRect(cr, 3, 3, 70, 50, 12);
  verticalGradient(cr, 3, 53, {0.35, 0.65, 0.95}, {0.12, 0.32, 0.65});
  cairo_set_line_width(cr, 3);
  fill(cr, {0.95, 0.85, 0.4});
  cairo_stroke(cr);
  // A circular arrow.
  cairo_set_line_width(cr, 5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  fill(cr, {1, 1, 1});
  cairo_arc(cr, 38, 28, 13, -M_PI / 2 + 0.5, 1.5 * M_PI - 0.2);
  cairo_stroke(cr);
  cairo_move_to(cr, 38, 7);
  cairo_line_to(cr, 47, 15);
  cairo_line_to(cr, 36, 20);
  cairo_close_path(cr);
  cairo_fill(cr);
  c.save(file);
}

void page(const std::filesystem::path& file) {
  Canvas c(460, 204);
  cairo_t* cr = c.cr();
  roundedRect(cr, 2, 2, 456, 200, 14);
  cairo_set_source_rgba(cr, 0.06, 0.14, 0.26, 0.82);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  fill(cr, {0.95, 0.82, 0.35});
  cairo_stroke(cr);
  c.save(file);
}

}  // namespace

VELKOR_ASSET_GENERATOR(fest_tournament_details) {
  page(outDir / "details_page@2x.png");
  refreshButton(outDir / "btn_refresh@2x.png");
  chest(outDir / "prize_chest_blue@2x.png", true);
  chest(outDir / "prize_chest_empty@2x.png", false);
  bar(outDir / "prize_bar_bg@2x.png", 476, 20, {0.08, 0.1, 0.14}, {0.2, 0.22, 0.28}, false);
  bar(outDir / "prize_bar_fill@2x.png", 476, 20, {0.55, 0.9, 1.0}, {0.1, 0.5, 0.95}, false);
  bar(outDir / "prize_bar_frame@2x.png", 476, 20, {0, 0, 0}, {0, 0, 0}, true);
  marker(outDir / "prize_bar_1st@2x.png", {0.95, 0.75, 0.1});
  marker(outDir / "prize_bar_2nd@2x.png", {0.72, 0.74, 0.8});
  marker(outDir / "prize_bar_3rd@2x.png", {0.78, 0.45, 0.18});
  marker(outDir / "prize_bar_4th@2x.png", {0.3, 0.55, 0.85});
}

}  // namespace velkor::assetgen
