// The friend picker's and the account panel's pictures, at twice the point size, in the menus'
// look (cream panels edged in the buttons' brown, the orange of the buttons): the row backgrounds
// by place ("VKMulti_player-unico" alone, "…barra-topo" first, "…barra-meio" between,
// "…barra-final" last), the row's play button "icon_play_multiplayer", the section band
// "sectionHeader", and the random-game button's two looks "VKMulti_random" (dice) and
// "VKMulti_random_video" (a film with a play mark). The default player picture
// "VKMulti_barra-avatar" is the race screen's (racescreen_images).
#include <cmath>

#include "Canvas.hpp"
#include "Generator.hpp"

namespace velkor::assetgen {
namespace {

constexpr double kCream[3] = {1.0, 0.945, 0.84};
constexpr double kBrown[3] = {0.69, 0.46, 0.25};

/// A cream row 600×96 with the rounded corners its place in the list has.
void row(const std::filesystem::path& file, bool roundTop, bool roundBottom) {
  const int w = 600, h = 96;
  const double r = 18;
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  const double x = 3, y = roundTop ? 3 : 0, rw = w - 6, rh = h - (roundTop ? 3 : 0) - (roundBottom ? 3 : 0);
  cairo_new_path(cr);
  cairo_move_to(cr, x + (roundTop ? r : 0), y);
  cairo_line_to(cr, x + rw - (roundTop ? r : 0), y);
  if (roundTop) cairo_arc(cr, x + rw - r, y + r, r, -M_PI / 2, 0);
  cairo_line_to(cr, x + rw, y + rh - (roundBottom ? r : 0));
  if (roundBottom) cairo_arc(cr, x + rw - r, y + rh - r, r, 0, M_PI / 2);
  cairo_line_to(cr, x + (roundBottom ? r : 0), y + rh);
  if (roundBottom) cairo_arc(cr, x + r, y + rh - r, r, M_PI / 2, M_PI);
  cairo_line_to(cr, x, y + (roundTop ? r : 0));
  if (roundTop) cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(fill, 0, kCream[0], kCream[1], kCream[2]);
  cairo_pattern_add_color_stop_rgb(fill, 1, 0.96, 0.86, 0.70);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  cairo_set_line_width(cr, 4);
  cairo_set_source_rgb(cr, kBrown[0], kBrown[1], kBrown[2]);
  cairo_stroke(cr);
  if (!roundBottom) {  // the line between this row and the next
    cairo_set_source_rgba(cr, kBrown[0], kBrown[1], kBrown[2], 0.45);
    cairo_rectangle(cr, 24, h - 2, w - 48, 2);
    cairo_fill(cr);
  }
  c.save(file);
}

void orangeDisc(cairo_t* cr, double cx, double cy, double r) {
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, cy - r, 0, cy + r);
  cairo_pattern_add_color_stop_rgb(fill, 0, 1.0, 0.70, 0.25);
  cairo_pattern_add_color_stop_rgb(fill, 1, 0.90, 0.40, 0.05);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  cairo_set_line_width(cr, r / 8);
  cairo_set_source_rgb(cr, 0.45, 0.20, 0.02);
  cairo_stroke(cr);
}

void playMark(cairo_t* cr, double cx, double cy, double size) {
  cairo_move_to(cr, cx - size * 0.35, cy - size * 0.5);
  cairo_line_to(cr, cx + size * 0.55, cy);
  cairo_line_to(cr, cx - size * 0.35, cy + size * 0.5);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
}

void playIcon(const std::filesystem::path& file) {
  Canvas c(72, 72);
  orangeDisc(c.cr(), 36, 36, 32);
  playMark(c.cr(), 36, 36, 30);
  c.save(file);
}

void sectionHeader(const std::filesystem::path& file) {
  const int w = 600, h = 44;
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  roundedRect(cr, 2, 2, w - 4, h - 4, 10);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(fill, 0, 0.84, 0.52, 0.25);
  cairo_pattern_add_color_stop_rgb(fill, 1, 0.62, 0.33, 0.12);
  cairo_set_source(cr, fill);
  cairo_fill(cr);
  cairo_pattern_destroy(fill);
  c.save(file);
}

/// The random-game button: an orange plate (stretched around 14-point caps) with its mark at the left.
void randomButton(const std::filesystem::path& file, bool video) {
  const int w = 448, h = 124;
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  roundedRect(cr, 3, 3, w - 6, h - 6, 24);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, h);
  if (video) {
    cairo_pattern_add_color_stop_rgb(fill, 0, 0.45, 0.70, 0.30);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.20, 0.45, 0.15);
  } else {
    cairo_pattern_add_color_stop_rgb(fill, 0, 1.0, 0.66, 0.22);
    cairo_pattern_add_color_stop_rgb(fill, 1, 0.86, 0.38, 0.05);
  }
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  cairo_set_line_width(cr, 5);
  cairo_set_source_rgb(cr, 0.45, 0.20, 0.02);
  cairo_stroke(cr);
  if (video) {
    roundedRect(cr, 24, 30, 76, 64, 8);
    cairo_set_source_rgb(cr, 0.12, 0.12, 0.14);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    for (int i = 0; i < 4; ++i) {
      cairo_rectangle(cr, 30 + i * 18, 34, 8, 6);
      cairo_rectangle(cr, 30 + i * 18, 84, 8, 6);
    }
    cairo_fill(cr);
    playMark(cr, 62, 62, 26);
  } else {
    // Two dice, the second turned.
    for (int d = 0; d < 2; ++d) {
      cairo_save(cr);
      cairo_translate(cr, 46 + d * 30, 58 + d * 10);
      cairo_rotate(cr, d ? 0.35 : -0.15);
      roundedRect(cr, -22, -22, 44, 44, 8);
      cairo_set_source_rgb(cr, 1, 1, 1);
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 3);
      cairo_set_source_rgb(cr, 0.45, 0.20, 0.02);
      cairo_stroke(cr);
      const int pips = d ? 5 : 3;
      const double at[5][2] = {{-11, -11}, {11, 11}, {0, 0}, {11, -11}, {-11, 11}};
      for (int p = 0; p < pips; ++p) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, at[p][0], at[p][1], 4.5, 0, 2 * M_PI);
      }
      cairo_fill(cr);
      cairo_restore(cr);
    }
  }
  c.save(file);
}

}  // namespace

VELKOR_ASSET_GENERATOR(social_images) {
  row(outDir / "VKMulti_player-unico@2x.png", true, true);
  row(outDir / "VKMulti_barra-topo@2x.png", true, false);
  row(outDir / "VKMulti_barra-meio@2x.png", false, false);
  row(outDir / "VKMulti_barra-final@2x.png", false, true);
  playIcon(outDir / "icon_play_multiplayer@2x.png");
  sectionHeader(outDir / "sectionHeader@2x.png");
  randomButton(outDir / "VKMulti_random@2x.png", false);
  randomButton(outDir / "VKMulti_random_video@2x.png", true);
}

}  // namespace velkor::assetgen
