// The race screen's images, at twice the point size, in the warm sand-and-rust palette of the race
// art: the end-of-race panel frame "VK_panel_fimdafase@2x.png" (stretched around 28-point caps),
// the stars "VK_star_on@2x.png" and "VK_star_off@2x.png", the round in-race buttons
// "icon_pause", "icon_retry", "icon_suicide", "icon_next" and "icon_zoom", the cleared-level captions
// "VK_levelcleared_txt_1.png" to "_8.png", and the default player picture "VKMulti_barra-avatar".
#include <algorithm>
#include <cmath>
#include <string>

#include "Canvas.hpp"
#include "Generator.hpp"

namespace velkor::assetgen {
namespace {

void panel(const std::filesystem::path& out) {
  Canvas c(160, 160);
  cairo_t* cr = c.cr();
  roundedRect(cr, 3, 3, 154, 154, 26);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, 160);
  cairo_pattern_add_color_stop_rgba(fill, 0, 0.98, 0.86, 0.62, 0.97);
  cairo_pattern_add_color_stop_rgba(fill, 1, 0.86, 0.62, 0.34, 0.97);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  cairo_set_line_width(cr, 6);
  cairo_set_source_rgb(cr, 0.45, 0.20, 0.05);
  cairo_stroke(cr);
  roundedRect(cr, 12, 12, 136, 136, 19);
  cairo_set_line_width(cr, 2);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
  cairo_stroke(cr);
  c.save(out / "VK_panel_fimdafase@2x.png");
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner) {
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 ? inner : outer;
    const double a = -M_PI / 2 + i * M_PI / 5;
    if (i == 0) {
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    } else {
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
  }
  cairo_close_path(cr);
}

void star(const std::filesystem::path& file, bool on) {
  Canvas c(96, 96);
  cairo_t* cr = c.cr();
  starPath(cr, 48, 51, 44, 19);
  if (on) {
    cairo_pattern_t* fill = cairo_pattern_create_radial(44, 40, 4, 48, 51, 46);
    cairo_pattern_add_color_stop_rgb(fill, 0, 1.0, 0.97, 0.62);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.98, 0.66, 0.08);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    cairo_set_source_rgb(cr, 0.55, 0.26, 0.02);
  } else {
    cairo_set_source_rgba(cr, 0.35, 0.22, 0.12, 0.45);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.30, 0.16, 0.06, 0.8);
  }
  cairo_set_line_width(cr, 4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  c.save(file);
}

/// A round orange button face with a dark rim; `glyph` draws the symbol in white on it.
template <class Glyph>
void roundButton(const std::filesystem::path& file, Glyph glyph) {
  Canvas c(88, 88);
  cairo_t* cr = c.cr();
  cairo_arc(cr, 44, 44, 40, 0, 2 * M_PI);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 4, 0, 84);
  cairo_pattern_add_color_stop_rgb(fill, 0, 1.0, 0.70, 0.28);
  cairo_pattern_add_color_stop_rgb(fill, 1, 0.88, 0.38, 0.05);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  cairo_set_line_width(cr, 5);
  cairo_set_source_rgb(cr, 0.45, 0.18, 0.0);
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_set_line_width(cr, 7);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  glyph(cr);
  c.save(file);
}

void caption(const std::filesystem::path& out, int level) {
  Canvas c(360, 72);
  cairo_t* cr = c.cr();
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  // The level's number is the panel's own label under the caption (which reads "You didn't get any
  // stars" instead when none was won), so the caption itself carries no number.
  const std::string text = "LEVEL CLEARED";
  cairo_text_extents_t e;
  cairo_set_font_size(cr, 44);
  cairo_text_extents(cr, text.c_str(), &e);
  // The caption fills the width less its outline, whatever the font's own widths.
  cairo_set_font_size(cr, std::min(44.0, 44.0 * 340.0 / e.width));
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_move_to(cr, (360 - e.width) / 2 - e.x_bearing, (72 - e.height) / 2 - e.y_bearing);
  cairo_text_path(cr, text.c_str());
  cairo_set_source_rgb(cr, 1.0, 0.80, 0.30);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  cairo_set_source_rgb(cr, 0.40, 0.16, 0.02);
  cairo_stroke(cr);
  c.save(out / ("VK_levelcleared_txt_" + std::to_string(level) + ".png"));
}

// The picture of a player who has none: a head and shoulders in a round frame, square so that every
// place that shows a player's picture (the shop's status panel, comment bubbles, result panels)
// shows it whole.
void defaultAvatar(const std::filesystem::path& out) {
  Canvas c(128, 128);
  cairo_t* cr = c.cr();
  cairo_arc(cr, 64, 64, 60, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.98, 0.86, 0.62);
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 0.55, 0.30, 0.10);
  cairo_arc(cr, 64, 50, 22, 0, 2 * M_PI);  // head
  cairo_fill(cr);
  cairo_arc(cr, 64, 124, 44, M_PI, 2 * M_PI);  // shoulders
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_arc(cr, 64, 64, 60, 0, 2 * M_PI);
  cairo_set_line_width(cr, 6);
  cairo_set_source_rgb(cr, 1.0, 0.70, 0.28);
  cairo_stroke(cr);
  c.save(out / "VKMulti_barra-avatar@2x.png");
}

}  // namespace

VELKOR_ASSET_GENERATOR(racescreen_images) {
  panel(outDir);
  star(outDir / "VK_star_on@2x.png", true);
  star(outDir / "VK_star_off@2x.png", false);
  roundButton(outDir / "icon_pause@2x.png", [](cairo_t* cr) {
    cairo_move_to(cr, 35, 28);
    cairo_line_to(cr, 35, 60);
    cairo_move_to(cr, 53, 28);
    cairo_line_to(cr, 53, 60);
    cairo_stroke(cr);
  });
  roundButton(outDir / "icon_retry@2x.png", [](cairo_t* cr) {
    cairo_arc(cr, 44, 46, 17, -M_PI * 0.15, M_PI * 1.45);
    cairo_stroke(cr);
    cairo_move_to(cr, 56, 22);
    cairo_line_to(cr, 60, 38);
    cairo_line_to(cr, 45, 35);
    cairo_close_path(cr);
    cairo_fill(cr);
  });
  roundButton(outDir / "icon_suicide@2x.png", [](cairo_t* cr) {
    cairo_move_to(cr, 30, 30);
    cairo_line_to(cr, 58, 58);
    cairo_move_to(cr, 58, 30);
    cairo_line_to(cr, 30, 58);
    cairo_stroke(cr);
  });
  roundButton(outDir / "icon_next@2x.png", [](cairo_t* cr) {
    cairo_move_to(cr, 36, 26);
    cairo_line_to(cr, 62, 44);
    cairo_line_to(cr, 36, 62);
    cairo_close_path(cr);
    cairo_fill(cr);
  });
  roundButton(outDir / "icon_zoom@2x.png", [](cairo_t* cr) {
    cairo_arc(cr, 40, 40, 13, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_move_to(cr, 50, 50);
    cairo_line_to(cr, 62, 62);
    cairo_stroke(cr);
  });
  for (int level = 1; level <= 8; ++level) caption(outDir, level);
  defaultAvatar(outDir);
}

}  // namespace velkor::assetgen
