// The help art, at twice the point size: the two pages of the help screen and the first level's
// help overlay (3.5-inch and four-inch phones). Only shapes are drawn; the texts are labels of the
// interface files laid over them.
#include <cmath>
#include <string>

#include "Canvas.hpp"
#include "Generator.hpp"

namespace velkor::assetgen {
namespace {

void panel(cairo_t* cr, double x, double y, double w, double h) {
  roundedRect(cr, x, y, w, h, 28);
  cairo_set_source_rgb(cr, 0.99, 0.90, 0.72);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 8);
  cairo_set_source_rgb(cr, 0.45, 0.22, 0.05);
  cairo_stroke(cr);
}

// A rider's hand zone: a rounded half of the screen with an arrow up (throttle) or down (brake),
// the way the keys that do the same lie, so the picture does not read as the keys that lean.
void zone(cairo_t* cr, double x, double y, double w, double h, bool forward) {
  roundedRect(cr, x, y, w, h, 22);
  if (forward) cairo_set_source_rgba(cr, 0.25, 0.70, 0.25, 0.85);
  else cairo_set_source_rgba(cr, 0.85, 0.22, 0.15, 0.85);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 5);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_stroke(cr);
  const double s = h * 0.2;
  cairo_save(cr);
  cairo_translate(cr, x + w / 2, y + h * 0.36);
  cairo_rotate(cr, forward ? -M_PI / 2 : M_PI / 2);
  cairo_move_to(cr, -s, -s * 0.45);
  cairo_line_to(cr, s * 0.2, -s * 0.45);
  cairo_line_to(cr, s * 0.2, -s);
  cairo_line_to(cr, s, 0);
  cairo_line_to(cr, s * 0.2, s);
  cairo_line_to(cr, s * 0.2, s * 0.45);
  cairo_line_to(cr, -s, s * 0.45);
  cairo_close_path(cr);
  cairo_restore(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
}

// A curved arrow around (cx, cy): the lean of the bike, back (counter-clockwise) or forward.
void leanArrow(cairo_t* cr, double cx, double cy, double r, bool back) {
  const double from = back ? -M_PI * 0.15 : -M_PI * 0.85;
  const double to = back ? -M_PI * 0.85 : -M_PI * 0.15;
  cairo_set_line_width(cr, r * 0.22);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_source_rgb(cr, 0.95, 0.55, 0.10);
  if (back) cairo_arc_negative(cr, cx, cy, r, from, to);
  else cairo_arc(cr, cx, cy, r, from, to);
  cairo_stroke(cr);
  const double ex = cx + r * std::cos(to), ey = cy + r * std::sin(to);
  const double t = back ? to - M_PI / 2 : to + M_PI / 2;  // the way the arc runs at its end
  const double hx = std::cos(t), hy = std::sin(t), a = r * 0.45;
  cairo_move_to(cr, ex + hx * a, ey + hy * a);
  cairo_line_to(cr, ex - hy * a * 0.7, ey + hx * a * 0.7);
  cairo_line_to(cr, ex + hy * a * 0.7, ey - hx * a * 0.7);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// A bike seen from the side, wheels and frame, leaning by `angle`.
void bike(cairo_t* cr, double cx, double cy, double size, double angle) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_set_line_width(cr, size * 0.07);
  cairo_set_source_rgb(cr, 0.92, 0.92, 0.95);
  for (double x : {-size * 0.5, size * 0.5}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, 0, size * 0.28, 0, 2 * M_PI);
  }
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 0.80, 0.15, 0.12);
  cairo_move_to(cr, -size * 0.5, 0);
  cairo_line_to(cr, -size * 0.1, -size * 0.35);
  cairo_line_to(cr, size * 0.3, -size * 0.35);
  cairo_line_to(cr, size * 0.5, 0);
  cairo_stroke(cr);
  cairo_arc(cr, 0, -size * 0.62, size * 0.14, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_restore(cr);
}

void star(cairo_t* cr, double cx, double cy, double r, bool filled) {
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double rr = i % 2 ? r * 0.43 : r;
    cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
  if (filled) cairo_set_source_rgb(cr, 1.0, 0.80, 0.15);
  else cairo_set_source_rgba(cr, 0.2, 0.2, 0.25, 0.45);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, r * 0.12);
  cairo_set_source_rgb(cr, 0.45, 0.22, 0.02);
  cairo_stroke(cr);
}

// Page 1: the two hand zones and the two leans.
void controlsPage(const std::filesystem::path& file, int w, int h) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  panel(cr, 24, 24, w - 48, h - 48);
  const double zw = w * 0.22, zh = h * 0.34, zy = h * 0.26;
  zone(cr, w * 0.08, zy, zw, zh, false);
  zone(cr, w * 0.70, zy, zw, zh, true);
  bike(cr, w * 0.38, h * 0.46, h * 0.16, -0.35);
  leanArrow(cr, w * 0.38, h * 0.46, h * 0.16, true);
  bike(cr, w * 0.58, h * 0.46, h * 0.16, 0.35);
  leanArrow(cr, w * 0.58, h * 0.46, h * 0.16, false);
  c.save(file);
}

// Page 2: the finish flag and the three stars.
void starsPage(const std::filesystem::path& file, int w, int h) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  panel(cr, 24, 24, w - 48, h - 48);
  const double fx = w * 0.20, fy = h * 0.22, cell = h * 0.045;
  cairo_set_source_rgb(cr, 0.45, 0.45, 0.5);
  cairo_rectangle(cr, fx - 6, fy, 10, h * 0.40);
  cairo_fill(cr);
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 5; ++col) {
      cairo_rectangle(cr, fx + 4 + col * cell, fy + row * cell, cell, cell);
      if ((row + col) % 2) cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
      else cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_fill(cr);
    }
  }
  for (int i = 0; i < 3; ++i) star(cr, w * (0.52 + i * 0.13), h * 0.40, h * 0.09, true);
  c.save(file);
}

// The first level's overlay: a veil over the race with the two hand zones at the screen's sides.
void overlay(const std::filesystem::path& file, int w, int h) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  cairo_set_source_rgba(cr, 0.05, 0.05, 0.08, 0.72);
  cairo_paint(cr);
  const double zw = w * 0.30, zh = h * 0.42, zy = h * 0.22;
  zone(cr, w * 0.04, zy, zw, zh, false);
  zone(cr, w * 0.66, zy, zw, zh, true);
  bike(cr, w * 0.42, h * 0.40, h * 0.10, -0.35);
  leanArrow(cr, w * 0.42, h * 0.40, h * 0.11, true);
  bike(cr, w * 0.58, h * 0.40, h * 0.10, 0.35);
  leanArrow(cr, w * 0.58, h * 0.40, h * 0.11, false);
  c.save(file);
}

}  // namespace

VELKOR_ASSET_GENERATOR(help_images) {
  controlsPage(outDir / "help_controls@2x.png", 1136, 640);
  starsPage(outDir / "help_stars@2x.png", 1136, 640);
  overlay(outDir / "help@2x.png", 960, 640);
  overlay(outDir / "help-568h@2x.png", 1136, 640);
}

}  // namespace velkor::assetgen
