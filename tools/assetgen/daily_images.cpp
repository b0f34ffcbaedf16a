// The daily world's images, at twice the point size: the weekday medals "Sun_medal" to
// "Sat_medal" (a gold disc with the weekday's letters on a ribbon), the empty medal place
// "daily_medal_slot", a level's button "daily_level_btn", the earned star "daily_star" and its
// empty place "daily_star_slot", and the daily bike "daily_bike".
#include <cmath>
#include <string>

#include "Canvas.hpp"
#include "Generator.hpp"

namespace velkor::assetgen {
namespace {

// Draws text with the middle of its ink at (cx, cy), filled in the given colour and edged in a
// fixed brown of width outline. It leaves its font, line width and colour set on the context, and
// it needs an empty path on entry.
void centredText(cairo_t* cr, const std::string& text, double cx, double cy, double size, double r, double g,
                 double b, double outline) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
  cairo_text_path(cr, text.c_str());
  cairo_set_source_rgb(cr, r, g, b);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, outline);
  cairo_set_source_rgb(cr, 0.35, 0.16, 0.02);
  cairo_stroke(cr);
}

// Only builds the path; the caller fills and strokes it. Ten corners follow at 36 degree steps
// from the top, even ones at outer and odd ones at inner. For star's values the first is at (22,
// 3) and the sixth, straight below, at (22, 31.5).
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner) {
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double rad = i % 2 ? inner : outer;
    if (i == 0) {
      cairo_move_to(cr, cx + rad * std::cos(a), cy + rad * std::sin(a));
    } else {
      cairo_line_to(cr, cx + rad * std::cos(a), cy + rad * std::sin(a));
    }
  }
  cairo_close_path(cr);
}

// Paints from back to front: ribbon, disc, inner ring, letters. Changing the order would let the
// ribbon cover the gold.
void medal(const std::filesystem::path& out, const std::string& name, const std::string& letters) {
  Canvas c(88, 88);
  cairo_t* cr = c.cr();
  // Ribbon tails behind the disc.
  cairo_set_source_rgb(cr, 0.72, 0.10, 0.08);
  // The upper corners of this tail lie within the disc's radius of 34 around (44, 40), so the disc
  // hides them and only the notched end shows. The second tail mirrors this one about x = 44 (24
  // becomes 64, 14 becomes 74), so move both together.
  cairo_move_to(cr, 24, 50);
  cairo_line_to(cr, 14, 86);
  cairo_line_to(cr, 30, 78);
  cairo_line_to(cr, 40, 86);
  cairo_line_to(cr, 44, 56);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_move_to(cr, 64, 50);
  cairo_line_to(cr, 74, 86);
  cairo_line_to(cr, 58, 78);
  cairo_line_to(cr, 48, 86);
  cairo_line_to(cr, 44, 56);
  cairo_close_path(cr);
  cairo_fill(cr);
  // The inner circle sits up and to the left of the disc's centre, which puts the bright spot
  // there. The outer radius of 36 goes a little past the disc's 34, so the gradient spans the
  // whole fill.
  cairo_pattern_t* gold = cairo_pattern_create_radial(36, 30, 4, 44, 40, 36);
  cairo_pattern_add_color_stop_rgb(gold, 0, 1.0, 0.95, 0.60);
  cairo_pattern_add_color_stop_rgb(gold, 1, 0.85, 0.55, 0.08);
  cairo_arc(cr, 44, 40, 34, 0, 2 * M_PI);
  cairo_set_source(cr, gold);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(gold);
  cairo_set_line_width(cr, 4);
  cairo_set_source_rgb(cr, 0.55, 0.32, 0.02);
  cairo_stroke(cr);
  // The stroke above has emptied the path, so this ring is a circle of its own with no line
  // joining it to the disc's edge.
  cairo_arc(cr, 44, 40, 26, 0, 2 * M_PI);
  cairo_set_line_width(cr, 2);
  cairo_set_source_rgba(cr, 0.55, 0.32, 0.02, 0.6);
  cairo_stroke(cr);
  centredText(cr, letters, 44, 40, 20, 1.0, 1.0, 0.9, 2.5);
  c.save(out / (name + "@2x.png"));
}

// Uses the medal's canvas size, disc centre and radius, so that a medal placed at the same spot
// covers it. Keep these numbers equal to those in medal.
void medalSlot(const std::filesystem::path& out) {
  Canvas c(88, 88);
  cairo_t* cr = c.cr();
  cairo_arc(cr, 44, 40, 34, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 0.25, 0.12, 0.02, 0.35);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  // Dashes of 6 pixels with gaps of 5. The dash stays set on this context, which does no further
  // strokes after the ring.
  const double dash[] = {6, 5};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_source_rgba(cr, 0.45, 0.22, 0.05, 0.8);
  cairo_stroke(cr);
  c.save(out / "daily_medal_slot@2x.png");
}

// The tile's 7 pixel edge reaches 3.5 pixels beyond the path, which the inset of 5 allows for.
void levelButton(const std::filesystem::path& out) {
  Canvas c(172, 172);
  cairo_t* cr = c.cr();
  roundedRect(cr, 5, 5, 162, 162, 26);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, 172);
  cairo_pattern_add_color_stop_rgb(fill, 0, 0.36, 0.62, 0.86);
  cairo_pattern_add_color_stop_rgb(fill, 1, 0.12, 0.30, 0.58);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  cairo_set_line_width(cr, 7);
  cairo_set_source_rgb(cr, 0.06, 0.16, 0.34);
  cairo_stroke(cr);
  // A strip of track across the tile.
  cairo_set_line_width(cr, 8);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
  cairo_move_to(cr, 20, 120);
  // The first control point lies above the line between the ends and the second below it, so the
  // strip rises and then dips. At a quarter opacity the tile's gradient shows through.
  cairo_curve_to(cr, 60, 90, 100, 140, 152, 104);
  cairo_stroke(cr);
  c.save(out / "daily_level_btn@2x.png");
}

// Both pictures share one path and canvas size, so an earned star lies exactly over its empty
// place; only the colours and the file name depend on earned.
void star(const std::filesystem::path& out, bool earned) {
  Canvas c(44, 44);
  cairo_t* cr = c.cr();
  starPath(cr, 22, 23, 20, 8.5);
  if (earned) {
    cairo_set_source_rgb(cr, 1.0, 0.82, 0.15);
  } else {
    cairo_set_source_rgba(cr, 0.05, 0.10, 0.22, 0.45);
  }
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  cairo_set_source_rgb(cr, earned ? 0.55 : 0.04, earned ? 0.30 : 0.08, earned ? 0.02 : 0.18);
  cairo_stroke(cr);
  c.save(out / (earned ? "daily_star@2x.png" : "daily_star_slot@2x.png"));
}

void bike(const std::filesystem::path& out) {
  Canvas c(280, 150);
  cairo_t* cr = c.cr();
  // The round cap holds for the whole picture and rounds the open ends of the frame, the stripe
  // and the handlebar.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (double x : {62.0, 218.0}) {
    // The tyre is a stroked ring from radius 30 to 42, so its lowest point is at 108 + 42 = 150,
    // the canvas's bottom edge. The space between tyre and hub stays transparent.
    cairo_arc(cr, x, 108, 36, 0, 2 * M_PI);
    cairo_set_line_width(cr, 12);
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.14);
    cairo_stroke(cr);
    cairo_arc(cr, x, 108, 10, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.75, 0.75, 0.78);
    cairo_fill(cr);
  }
  // Frame and tank in the daily world's blue with a gold stripe.
  cairo_set_line_width(cr, 10);
  cairo_set_source_rgb(cr, 0.14, 0.36, 0.70);
  // The frame runs from one wheel's centre to the other's and is drawn over the hubs. Its ends
  // must move with the wheel positions in the loop.
  cairo_move_to(cr, 62, 108);
  cairo_line_to(cr, 120, 66);
  cairo_line_to(cr, 182, 62);
  cairo_line_to(cr, 218, 108);
  cairo_stroke(cr);
  cairo_move_to(cr, 104, 58);
  cairo_curve_to(cr, 130, 30, 176, 34, 190, 56);
  cairo_line_to(cr, 104, 64);
  cairo_close_path(cr);
  // The tank takes the blue still set from the frame, so it has to be filled before the stripe's
  // gold is chosen.
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 1.0, 0.80, 0.15);
  cairo_set_line_width(cr, 4);
  cairo_move_to(cr, 116, 54);
  cairo_line_to(cr, 178, 50);
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 0.2, 0.2, 0.22);
  cairo_set_line_width(cr, 7);
  cairo_move_to(cr, 196, 60);
  cairo_line_to(cr, 206, 28);
  cairo_line_to(cr, 224, 24);
  cairo_stroke(cr);
  c.save(out / "daily_bike@2x.png");
}

}  // namespace

VELKOR_ASSET_GENERATOR(daily_images) {
  // Each row pairs a file name with the letters drawn on that medal.
  const char* names[][2] = {{"Sun_medal", "SUN"}, {"Mon_medal", "MON"}, {"Tue_medal", "TUE"}, {"Wed_medal", "WED"},
                            {"Thu_medal", "THU"}, {"Fri_medal", "FRI"}, {"Sat_medal", "SAT"}};
  for (const auto& n : names) medal(outDir, n[0], n[1]);
  medalSlot(outDir);
  levelButton(outDir);
  star(outDir, true);
  star(outDir, false);
  bike(outDir);
}

}  // namespace velkor::assetgen
