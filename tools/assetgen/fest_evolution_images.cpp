// The garage's evolution art (the ingredient slots wear the power-up's slot face "btn_item"): the
// screen's backdrop "evolution_backdrop", the flash of a merge "evolution_flash", the two turning flares
// "evolution_flare", the arrow from the ingredients to the result "evolution_arrow", the small
// card frame of the catalogue's evolution tree "evo_card" and its arrows "evo_arrow_right" and
// "evo_arrow_down", and the catalogue's category buttons "catalog_button" (and pressed).
#include <cmath>

#include "Canvas.hpp"
#include "Generator.hpp"

namespace velkor::assetgen {
namespace {

struct Rgb {
  double r, g, b;
};

void face(const std::filesystem::path& file, int w, int h, Rgb top, Rgb bottom, Rgb edge, double radius, double line) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  roundedRect(cr, line / 2 + 1, line / 2 + 1, w - line - 2, h - line - 2, radius);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_line_width(cr, line);
  cairo_set_source_rgb(cr, edge.r, edge.g, edge.b);
  cairo_stroke(cr);
  c.save(file);
}

// Edge to edge and see-through: stretched over the whole canvas it darkens what lies behind the
// merge without a frame of its own.
void backdrop(const std::filesystem::path& file, int w, int h) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.03, 0.06, 0.13, 0.88);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.01, 0.02, 0.05, 0.94);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  c.save(file);
}

void flash(const std::filesystem::path& file, int size) {
  Canvas c(size, size);
  cairo_t* cr = c.cr();
  const double m = size / 2.0;
  cairo_pattern_t* p = cairo_pattern_create_radial(m, m, 0, m, m, m);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.35, 1, 0.95, 0.6, 0.8);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.8, 0.2, 0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  c.save(file);
}

// Rays around a bright core; the screen turns two of them against each other.
void flare(const std::filesystem::path& file, int size, int rays) {
  Canvas c(size, size);
  cairo_t* cr = c.cr();
  const double m = size / 2.0;
  for (int i = 0; i < rays; ++i) {
    const double a = 2 * M_PI * i / rays, w = M_PI / rays / 2;
    cairo_move_to(cr, m, m);
    cairo_line_to(cr, m + m * std::cos(a - w), m + m * std::sin(a - w));
    cairo_line_to(cr, m + m * std::cos(a + w), m + m * std::sin(a + w));
    cairo_close_path(cr);
  }
  cairo_pattern_t* p = cairo_pattern_create_radial(m, m, 0, m, m, m);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.98, 0.75, 0.95);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.7, 0.1, 0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  c.save(file);
}

void arrow(const std::filesystem::path& file, int w, int h, bool down) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  if (down) {
    cairo_translate(cr, w, 0);
    cairo_rotate(cr, M_PI / 2);
    std::swap(w, h);
  }
  cairo_move_to(cr, 0, h * 0.3);
  cairo_line_to(cr, w * 0.6, h * 0.3);
  cairo_line_to(cr, w * 0.6, 0);
  cairo_line_to(cr, w, h / 2.0);
  cairo_line_to(cr, w * 0.6, h);
  cairo_line_to(cr, w * 0.6, h * 0.7);
  cairo_line_to(cr, 0, h * 0.7);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 1.0, 0.8, 0.2);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  cairo_set_source_rgb(cr, 0.36, 0.17, 0.02);
  cairo_stroke(cr);
  c.save(file);
}

}  // namespace

VELKOR_ASSET_GENERATOR(fest_evolution) {
  const Rgb brown{0.36, 0.17, 0.02};
  backdrop(outDir / "evolution_backdrop.png", 64, 64);
  flash(outDir / "evolution_flash@2x.png", 160);
  flare(outDir / "evolution_flare@2x.png", 400, 16);
  arrow(outDir / "evolution_arrow@2x.png", 120, 60, false);
  face(outDir / "evo_card@2x.png", 160, 200, {0.22, 0.46, 0.7}, {0.09, 0.2, 0.38}, {0.95, 0.82, 0.35}, 14, 5);
  arrow(outDir / "evo_arrow_right@2x.png", 60, 40, false);
  arrow(outDir / "evo_arrow_down@2x.png", 40, 60, true);
  face(outDir / "catalog_button@2x.png", 200, 80, {0.95, 0.45, 0.12}, {0.7, 0.2, 0.04}, brown, 14, 4);
  face(outDir / "catalog_button_pressed@2x.png", 200, 80, {0.7, 0.2, 0.04}, {0.55, 0.15, 0.03}, brown, 14, 4);
}

}  // namespace velkor::assetgen
