// The garage's art: the card frames of a filled and an empty slot with their red glow copies, the
// catalogue and add-slots card pictures, and the part-count badges (coloured and zero).
#include <cmath>

#include "Canvas.hpp"
#include "Generator.hpp"

namespace velkor::assetgen {
namespace {

// Draws one slot frame, or with red only its glow. The glow follows the same rectangle as the
// plain frame, so the two line up when laid over each other.
void slotFrame(const std::filesystem::path& file, bool full, bool red) {
  const int w = 200, h = 220;
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  roundedRect(cr, 6, 6, w - 12, h - 12, 18);
  if (red) {
    cairo_set_source_rgba(cr, 1, 0.1, 0.08, 0.85);
    // Half of the 12 pixel line falls outside the path, which fills the inset of 6 exactly; a
    // wider line would be cut off at the canvas's edge. The inside stays transparent and full
    // plays no part, so both red files hold the same picture.
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    c.save(file);
    return;
  }
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  if (full) {
    cairo_pattern_add_color_stop_rgb(p, 0, 0.24, 0.42, 0.62);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.08, 0.18, 0.32);
  } else {
    // The empty slot is see-through at 0.7 alpha, where the filled one is opaque.
    cairo_pattern_add_color_stop_rgba(p, 0, 0.2, 0.26, 0.34, 0.7);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.1, 0.14, 0.2, 0.7);
  }
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_line_width(cr, 6);
  if (full) {
    cairo_set_source_rgb(cr, 0.92, 0.8, 0.36);
  } else {
    const double dash[] = {14, 10};
    // Set only for the empty slot, so the filled one keeps its solid line.
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_source_rgba(cr, 0.7, 0.76, 0.84, 0.8);
  }
  cairo_stroke(cr);
  c.save(file);
}

void catalogue(const std::filesystem::path& file) {
  Canvas c(152, 108);
  cairo_t* cr = c.cr();
  // An open book.
  for (int side = 0; side < 2; ++side) {
    // The pages span 12 to 74 and 78 to 140. Their 4 pixel edges each reach 2 pixels into the gap
    // and meet at x = 76, the canvas's middle.
    const double x0 = side == 0 ? 12 : 78;
    roundedRect(cr, x0, 14, 62, 80, 6);
    cairo_set_source_rgb(cr, 0.96, 0.92, 0.8);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.36, 0.17, 0.02);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 3);
    cairo_set_source_rgb(cr, 0.55, 0.45, 0.3);
    // Gathers four lines at y = 32, 46, 60 and 74, which the single stroke after the loop draws.
    for (int l = 0; l < 4; ++l) {
      cairo_move_to(cr, x0 + 10, 32 + l * 14);
      cairo_line_to(cr, x0 + 52, 32 + l * 14);
    }
    cairo_stroke(cr);
  }
  c.save(file);
}

void plus(const std::filesystem::path& file) {
  Canvas c(152, 108);
  cairo_t* cr = c.cr();
  cairo_arc(cr, 76, 54, 44, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.2, 0.7, 0.25);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.05, 0.3, 0.08);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  // Both bars are centred on the disc's centre (76, 54); their overlap is filled once, as one
  // shape.
  cairo_rectangle(cr, 70, 26, 12, 56);
  cairo_rectangle(cr, 48, 48, 56, 12);
  cairo_fill(cr);
  c.save(file);
}

// A plain disc with a white edge; no numeral is drawn on it.
void badge(const std::filesystem::path& file, double r, double g, double b) {
  Canvas c(48, 48);
  cairo_t* cr = c.cr();
  cairo_arc(cr, 24, 24, 20, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, r, g, b);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  c.save(file);
}

}  // namespace

VELKOR_ASSET_GENERATOR(fest_garage) {
  slotFrame(outDir / "slot_full@2x.png", true, false);
  slotFrame(outDir / "slot_empty@2x.png", false, false);
  slotFrame(outDir / "slot_full_red@2x.png", true, true);
  slotFrame(outDir / "slot_empty_red@2x.png", false, true);
  catalogue(outDir / "btn_catalogue@2x.png");
  plus(outDir / "btn_add@2x.png");
  badge(outDir / "number_parts@2x.png", 0.85, 0.2, 0.1);
  badge(outDir / "number_parts_zero@2x.png", 0.45, 0.45, 0.48);
}

}  // namespace velkor::assetgen
