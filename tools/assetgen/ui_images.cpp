// The UI's own images, at twice the point size: the alert frame "ui_alert_frame@2x.png" (a
// dark rounded panel with a bright rim, stretched around 24-point caps) and the button faces
// "ui_button@2x.png" and "ui_button_pressed@2x.png" (stretched around 12-point caps), and the
// round close button "ui_button_close@2x.png" with its pressed face.
#include <cmath>

#include "Canvas.hpp"
#include "Generator.hpp"

namespace velkor::assetgen {
namespace {

void alertFrame(const std::filesystem::path& out) {
  Canvas c(128, 128);
  cairo_t* cr = c.cr();
  roundedRect(cr, 2, 2, 124, 124, 22);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, 128);
  cairo_pattern_add_color_stop_rgba(fill, 0, 0.20, 0.25, 0.36, 0.98);
  cairo_pattern_add_color_stop_rgba(fill, 1, 0.09, 0.11, 0.17, 0.98);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  cairo_set_line_width(cr, 4);
  cairo_set_source_rgba(cr, 1.0, 0.62, 0.16, 1);
  cairo_stroke(cr);
  roundedRect(cr, 8, 8, 112, 112, 17);
  cairo_set_line_width(cr, 1.5);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
  cairo_stroke(cr);
  c.save(out / "ui_alert_frame@2x.png");
}

/// Fills the current path with the button face's orange gradient (darker when pressed) over
/// `height` pixels and outlines it in brown.
void fillButtonFace(cairo_t* cr, double height, bool pressed) {
  const double k = pressed ? 0.75 : 1.0;
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, height);
  cairo_pattern_add_color_stop_rgb(fill, 0, 1.0 * k, 0.70 * k, 0.28 * k);
  cairo_pattern_add_color_stop_rgb(fill, 1, 0.90 * k, 0.40 * k, 0.05 * k);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  cairo_set_line_width(cr, 3);
  cairo_set_source_rgb(cr, 0.45, 0.18, 0.0);
  cairo_stroke(cr);
}

void button(const std::filesystem::path& file, bool pressed) {
  Canvas c(64, 64);
  cairo_t* cr = c.cr();
  roundedRect(cr, 2, 2, 60, 60, 14);
  fillButtonFace(cr, 64, pressed);
  if (!pressed) {  // a soft highlight along the top
    roundedRect(cr, 8, 6, 48, 20, 9);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
    cairo_fill(cr);
  }
  c.save(file);
}

/// A round close button: the button face's orange disc with a white cross.
void closeButton(const std::filesystem::path& file, bool pressed) {
  Canvas c(48, 48);
  cairo_t* cr = c.cr();
  cairo_arc(cr, 24, 24, 21, 0, 2 * M_PI);
  fillButtonFace(cr, 48, pressed);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 5);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_move_to(cr, 16, 16);
  cairo_line_to(cr, 32, 32);
  cairo_move_to(cr, 32, 16);
  cairo_line_to(cr, 16, 32);
  cairo_stroke(cr);
  c.save(file);
}

}  // namespace

VELKOR_ASSET_GENERATOR(ui_images) {
  closeButton(outDir / "ui_button_close@2x.png", false);
  closeButton(outDir / "ui_button_close_pressed@2x.png", true);
  alertFrame(outDir);
  button(outDir / "ui_button@2x.png", false);
  button(outDir / "ui_button_pressed@2x.png", true);
}

}  // namespace velkor::assetgen
