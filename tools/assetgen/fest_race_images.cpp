// A tournament race's art: the track popup's and the results popup's panels, the attempts badge and
// the ruby of the extra-retry button; the player level-up's band, title, spinning splash, light
// rays, ruby and the ten digit pictures of the new level.
#include <cmath>
#include <string>

#include "Canvas.hpp"
#include "Generator.hpp"

namespace velkor::assetgen {
namespace {

// Draws the popup panels, a badge, rubies and the level-up pictures with cairo, each on its own
// canvas. The fest_race generator calls the drawing functions with names and sizes and shares no
// state between them. Lettering goes through outlinedText, which title and digit call on canvases
// they own and save, so words and numbers get the same gradient and outline. The panels use the
// rounded path built here.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Without a new sub-path the first arc would be joined by a line to whatever point was current.
  cairo_new_sub_path(cr);
  // cairo_arc adds a line from the last point to its start, so four corner arcs also make the four
  // sides. The radius must not exceed half the shorter side.
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// A dark blue panel with a light rim, as the other tournament popups.
void panel(const std::filesystem::path& file, int w, int h) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  // Half of the 5-wide rim falls outside this path, so an inset of 3 leaves half a pixel.
  roundedRect(cr, 3, 3, w - 6, h - 6, 22);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.16, 0.30, 0.55);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.06, 0.12, 0.28);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_line_width(cr, 5);
  cairo_set_source_rgb(cr, 0.55, 0.78, 1.0);
  cairo_stroke(cr);
  c.save(file);
}

void ruby(const std::filesystem::path& file, int size) {
  Canvas c(size, size);
  cairo_t* cr = c.cr();
  // The gem uses a 48 x 48 grid, so size 40 scales points and outline by 0.83.
  const double s = size / 48.0;
  cairo_move_to(cr, 12 * s, 6 * s);
  cairo_line_to(cr, 36 * s, 6 * s);
  cairo_line_to(cr, 45 * s, 18 * s);
  cairo_line_to(cr, 24 * s, 44 * s);
  cairo_line_to(cr, 3 * s, 18 * s);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 6 * s, 0, 44 * s);
  cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.45, 0.55);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.65, 0.02, 0.15);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_line_width(cr, 2.5 * s);
  cairo_set_source_rgb(cr, 0.35, 0.0, 0.06);
  cairo_stroke(cr);
  c.save(file);
}

void badge(const std::filesystem::path& file, int size) {
  Canvas c(size, size);
  cairo_t* cr = c.cr();
  cairo_arc(cr, size / 2.0, size / 2.0, size / 2.0 - 2, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.85, 0.12, 0.10);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_stroke(cr);
  c.save(file);
}

// Centres the ink of the text in a w x h box at the current origin, so a caller moves the text by
// translating first. The font and colour it sets stay on the context.
void outlinedText(cairo_t* cr, const std::string& text, double size, double w, double h, double line) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_move_to(cr, (w - e.width) / 2 - e.x_bearing, (h - e.height) / 2 - e.y_bearing);
  // A path rather than shown text, so the same letters can take a gradient fill and then an
  // outline.
  cairo_text_path(cr, text.c_str());
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.93, 0.45);
  cairo_pattern_add_color_stop_rgb(p, 1, 1.0, 0.62, 0.10);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_line_width(cr, line);
  cairo_set_source_rgb(cr, 0.40, 0.16, 0.02);
  cairo_stroke(cr);
}

void band(const std::filesystem::path& file) {
  Canvas c(1136, 240);
  cairo_t* cr = c.cr();
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 240);
  // Alpha rises from 0 to 0.95 at y = 48, holds to 192 and falls back to 0 at 240. Each fading end
  // keeps its neighbour's colour, so only the opacity changes there.
  cairo_pattern_add_color_stop_rgba(p, 0, 0.10, 0.35, 0.80, 0.0);
  cairo_pattern_add_color_stop_rgba(p, 0.2, 0.10, 0.35, 0.80, 0.95);
  cairo_pattern_add_color_stop_rgba(p, 0.8, 0.04, 0.16, 0.45, 0.95);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.04, 0.16, 0.45, 0.0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  c.save(file);
}

void title(const std::filesystem::path& file) {
  Canvas c(400, 200);
  outlinedText(c.cr(), "LEVEL", 70, 400, 110, 5);
  // The second box, 120 high, now spans y = 80 to 200, the canvas bottom. It overlaps the first
  // box, but the lines are centred at 55 and 140. The shift is not undone, so later drawing would
  // move too.
  cairo_translate(c.cr(), 0, 80);
  outlinedText(c.cr(), "UP!", 84, 400, 120, 5);
  c.save(file);
}

void splash(const std::filesystem::path& file) {
  Canvas c(320, 320);
  cairo_t* cr = c.cr();
  for (int i = 0; i < 24; ++i) {
    // Points 15 degrees apart alternate between radius 156 and 120, which makes twelve teeth.
    const double a = i * M_PI / 12;
    const double r = i % 2 ? 120 : 156;
    cairo_line_to(cr, 160 + r * std::cos(a), 160 + r * std::sin(a));
  }
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(160, 160, 20, 160, 160, 156);
  cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.95, 0.55);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.95, 0.45, 0.05);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_line_width(cr, 4);
  cairo_set_source_rgb(cr, 0.55, 0.22, 0.02);
  cairo_stroke(cr);
  c.save(file);
}

void light(const std::filesystem::path& file) {
  Canvas c(400, 400);
  cairo_t* cr = c.cr();
  for (int i = 0; i < 16; ++i) {
    const double a = i * M_PI / 8;
    cairo_move_to(cr, 200, 200);
    cairo_line_to(cr, 200 + 200 * std::cos(a - 0.08), 200 + 200 * std::sin(a - 0.08));
    cairo_line_to(cr, 200 + 200 * std::cos(a + 0.08), 200 + 200 * std::sin(a + 0.08));
    cairo_close_path(cr);
  }
  // The light fades to nothing at radius 200, where the rays end and the canvas does too, so no
  // hard edge shows.
  cairo_pattern_t* p = cairo_pattern_create_radial(200, 200, 0, 200, 200, 200);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.8, 0.9);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 0.8, 0.0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  c.save(file);
}

// Each digit is centred by its own ink on a canvas of one size, so a narrow 1 sits in the middle
// just as an 8 does.
void digit(const std::filesystem::path& file, int d) {
  Canvas c(96, 128);
  outlinedText(c.cr(), std::to_string(d), 112, 96, 128, 6);
  c.save(file);
}

}  // namespace

VELKOR_ASSET_GENERATOR(fest_race) {
  panel(outDir / "track_popup_panel.png", 1000, 592);
  panel(outDir / "race_results_panel.png", 920, 576);
  ruby(outDir / "track_popup_ruby.png", 40);
  badge(outDir / "track_popup_retries.png", 60);
  band(outDir / "level_up_band.png");
  title(outDir / "level_up_title.png");
  splash(outDir / "level_up_splash.png");
  light(outDir / "level_up_light.png");
  ruby(outDir / "level_up_ruby.png", 48);
  for (int d = 0; d <= 9; ++d) digit(outDir / ("level_up_txt_" + std::to_string(d) + ".png"), d);
}

}  // namespace velkor::assetgen
