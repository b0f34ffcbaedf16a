// The tournaments hub's own art in the menus' look: the ground and the status bar, the tab faces
// (a selected one that stands out), the loading bike and its spoked wheel, the popup frame with
// its title plate, the offer banner, the ruby icon, and the Facebook pieces of the name popup;
// then the status bar's pieces (gas, level badge, XP bar and its pending part), the level balloon,
// the ruby packs and the FILL GAS and REQUIREMENTS pictures.
#include <algorithm>
#include <cmath>

#include "Canvas.hpp"
#include "Generator.hpp"

namespace velkor::assetgen {
namespace {

// Paints small interface pictures with cairo and writes them to image files from two generators,
// fest_hub and fest_status. A drawing function makes its own canvas, lays shapes on it from back
// to front and saves it last. The exception is rubyAt, which draws on a canvas its caller owns, so
// ruby and rubyPack share one gem. The plain boxes of both generators come from gradientBox. No
// picture depends on another, but inside a function order matters, since later paint covers
// earlier paint.
struct Colour {
  double r, g, b;
};

void gradientBox(const std::filesystem::path& file, int w, int h, Colour top, Colour bottom, Colour edge, double radius,
                 double line = 4) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  roundedRect(cr, line / 2 + 1, line / 2 + 1, w - line - 2, h - line - 2, radius);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  // Keeps the path for the stroke below; a plain cairo_fill would clear it.
  cairo_fill_preserve(cr);
  // cairo_set_source holds its own reference, so this gives up only the one from creation; without
  // it each call would leak a pattern.
  cairo_pattern_destroy(p);
  if (line > 0) {
    cairo_set_line_width(cr, line);
    cairo_set_source_rgb(cr, edge.r, edge.g, edge.b);
    cairo_stroke(cr);
  }
  c.save(file);
}

void background(const std::filesystem::path& file) {
  Canvas c(512, 342);
  cairo_t* cr = c.cr();
  cairo_pattern_t* p = cairo_pattern_create_radial(256, 150, 20, 256, 171, 320);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.2, 0.42, 0.62);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.06, 0.14, 0.26);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  // Faint diagonal stripes, like a track's start board.
  cairo_set_source_rgba(cr, 1, 1, 1, 0.04);
  // Each stripe is 18 wide with gaps of 18, and leans 342 across over 342 of height. Starting at
  // -342 puts the first stripe's top at x = 0; a start at 0 would leave the upper left corner
  // bare.
  for (int x = -342; x < 512; x += 36) {
    cairo_move_to(cr, x, 342);
    cairo_line_to(cr, x + 342, 0);
    cairo_line_to(cr, x + 360, 0);
    cairo_line_to(cr, x + 18, 342);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  c.save(file);
}

// The tyre's stroke, 6 wide on radius 21, covers radius 18 to 24, so the spokes stop at 18. All is
// centred on (24, 24) and can turn about the middle without wobbling.
void wheel(const std::filesystem::path& file) {
  Canvas c(48, 48);
  cairo_t* cr = c.cr();
  cairo_arc(cr, 24, 24, 21, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 0.75, 0.75, 0.78);
  cairo_set_line_width(cr, 2);
  for (int i = 0; i < 6; ++i) {
    const double a = i * M_PI / 3;
    cairo_move_to(cr, 24, 24);
    cairo_line_to(cr, 24 + 18 * std::cos(a), 24 + 18 * std::sin(a));
  }
  cairo_stroke(cr);
  cairo_arc(cr, 24, 24, 4, 0, 2 * M_PI);
  cairo_fill(cr);
  c.save(file);
}

// No wheels are drawn here, as wheel() makes them a picture of their own. The helmet comes last to
// cover the top of the body.
void bike(const std::filesystem::path& file) {
  Canvas c(120, 68);
  cairo_t* cr = c.cr();
  // Frame and tank.
  cairo_set_source_rgb(cr, 0.86, 0.18, 0.12);
  cairo_move_to(cr, 24, 50);
  cairo_line_to(cr, 50, 26);
  cairo_line_to(cr, 84, 24);
  cairo_line_to(cr, 98, 50);
  cairo_line_to(cr, 80, 44);
  cairo_line_to(cr, 46, 46);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.15, 0.08, 0.02);
  cairo_set_line_width(cr, 2.5);
  cairo_move_to(cr, 84, 24);
  cairo_line_to(cr, 92, 10);
  cairo_line_to(cr, 102, 8);
  cairo_stroke(cr);
  // The rider: a helmet and a crouched body.
  cairo_set_source_rgb(cr, 0.1, 0.2, 0.5);
  cairo_move_to(cr, 52, 26);
  cairo_line_to(cr, 62, 8);
  cairo_line_to(cr, 78, 12);
  cairo_line_to(cr, 72, 26);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_arc(cr, 74, 8, 7, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 1.0, 0.8, 0.1);
  cairo_fill(cr);
  c.save(file);
}

// A cut ruby whose box is 30 x 29 at (x, y), drawn `scale` times that size.
void rubyAt(cairo_t* cr, double x, double y, double scale) {
  // With the restore at the end, this keeps the shifts and scales from piling up when rubyPack
  // calls in a loop.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  // Points pass through these transforms in reverse order: the gem's box corner (3, 4) first
  // becomes (0, 0), is then scaled, and lands on (x, y).
  cairo_translate(cr, -3, -4);
  cairo_move_to(cr, 18, 33);
  cairo_line_to(cr, 3, 13);
  cairo_line_to(cr, 10, 4);
  cairo_line_to(cr, 26, 4);
  cairo_line_to(cr, 33, 13);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 4, 0, 33);
  cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.45, 0.55);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.65, 0.02, 0.18);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_source_rgb(cr, 0.35, 0.0, 0.08);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
  cairo_move_to(cr, 3, 13);
  cairo_line_to(cr, 33, 13);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void ruby(const std::filesystem::path& file) {
  Canvas c(36, 36);
  rubyAt(c.cr(), 3, 4, 1);
  c.save(file);
}

void facebookIcon(const std::filesystem::path& file, int size) {
  Canvas c(size, size);
  cairo_t* cr = c.cr();
  // The shapes use a 32 x 32 grid. Dividing by 32.0 keeps the fraction: size 40 gives 1.25, not 1.
  const double s = size / 32.0;
  roundedRect(cr, 1, 1, size - 2, size - 2, 5 * s);
  cairo_set_source_rgb(cr, 0.23, 0.35, 0.6);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_set_line_width(cr, 4 * s);
  cairo_move_to(cr, 20 * s, 8 * s);
  cairo_line_to(cr, 17 * s, 8 * s);
  cairo_curve_to(cr, 15 * s, 8 * s, 14 * s, 9.5 * s, 14 * s, 12 * s);
  cairo_line_to(cr, 14 * s, 30 * s);
  cairo_move_to(cr, 10 * s, 16 * s);
  cairo_line_to(cr, 20 * s, 16 * s);
  cairo_stroke(cr);
  c.save(file);
}

void picture(const std::filesystem::path& file) {
  Canvas c(80, 80);
  cairo_t* cr = c.cr();
  cairo_set_source_rgb(cr, 0.8, 0.82, 0.86);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.55, 0.58, 0.64);
  cairo_arc(cr, 40, 30, 15, 0, 2 * M_PI);
  cairo_fill(cr);
  // y grows downwards, so pi to 2 pi is the upper half circle. Its centre lies 6 below the canvas,
  // which leaves shoulders that rise to y = 54 and are cut by the bottom edge.
  cairo_arc(cr, 40, 86, 32, M_PI, 2 * M_PI);
  cairo_fill(cr);
  c.save(file);
}

}  // namespace

VELKOR_ASSET_GENERATOR(fest_hub) {
  const Colour brown{0.36, 0.17, 0.02};
  background(outDir / "fest_hub_background.png");
  gradientBox(outDir / "fest_status_bar@2x.png", 120, 92, {0.16, 0.3, 0.48}, {0.05, 0.12, 0.22}, {0.9, 0.8, 0.35}, 10);
  gradientBox(outDir / "fest_tab@2x.png", 120, 96, {0.22, 0.38, 0.55}, {0.08, 0.18, 0.3}, {0.03, 0.08, 0.16}, 14);
  gradientBox(outDir / "fest_tab_selected@2x.png", 120, 96, {1.0, 0.85, 0.35}, {0.92, 0.55, 0.08}, brown, 14);
  bike(outDir / "fest_loading_bike@2x.png");
  wheel(outDir / "fest_loading_wheel@2x.png");
  gradientBox(outDir / "fest_popup_frame@2x.png", 160, 160, {0.99, 0.94, 0.8}, {0.88, 0.76, 0.54}, brown, 24, 6);
  gradientBox(outDir / "fest_popup_title@2x.png", 120, 72, {0.95, 0.45, 0.12}, {0.7, 0.2, 0.04}, brown, 14);
  gradientBox(outDir / "fest_offer_banner@2x.png", 80, 60, {0.95, 0.2, 0.3}, {0.6, 0.05, 0.15}, {1.0, 0.85, 0.35}, 10);
  ruby(outDir / "fest_ruby_icon@2x.png");
  gradientBox(outDir / "fest_facebook_button@2x.png", 80, 80, {0.35, 0.5, 0.8}, {0.2, 0.32, 0.58}, {0.1, 0.16, 0.32}, 12);
  // The top colour is the normal button's bottom colour, and size, edge and radius match, so one
  // picture can replace the other without a jump.
  gradientBox(outDir / "fest_facebook_button_pressed@2x.png", 80, 80, {0.2, 0.32, 0.58}, {0.15, 0.24, 0.45},
              {0.1, 0.16, 0.32}, 12);
  facebookIcon(outDir / "fest_facebook_icon@2x.png", 32);
  picture(outDir / "fest_facebook_picture@2x.png");
}

namespace {

// The ruby packs: a heap that grows with the pack (pack 0 one ruby, pack 5 a mound), on a glow.
void rubyPack(const std::filesystem::path& file, int pack) {
  // `pack` indexes the table below unchecked, so it must be 0 to 5.
  Canvas c(160, 160);
  cairo_t* cr = c.cr();
  cairo_pattern_t* glow = cairo_pattern_create_radial(80, 90, 6, 80, 90, 78);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.9, 0.5, 0.55);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.9, 0.5, 0.0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  // Rows from the bottom up: each row one ruby fewer, so the heap is a mound.
  static const int rows[6][4] = {{1, 0, 0, 0}, {2, 1, 0, 0}, {3, 2, 0, 0}, {4, 3, 2, 0}, {5, 4, 3, 1}, {6, 5, 4, 3}};
  // The widest (bottom) row fits the picture.
  const double size = std::min(2.2, 150.0 / (30.0 * rows[pack][0]));
  // One or two rubies in the bottom row take the cap of 2.2; six give 150 / 180 = 0.83, a row 150
  // wide. Rows rise by 24 units while a gem is 29 tall, so each row overlaps the one below.
  const double w = 30 * size, h = 24 * size;
  for (int r = 0; r < 4; ++r) {
    const int n = rows[pack][r];
    for (int i = 0; i < n; ++i) {
      // Centres the row on x = 80. In pack 1, w is 66: the bottom rubies start at 14 and 80, the
      // upper one at 47.
      const double x = 80 - n * w / 2 + i * w;
      // The 20 lifts the two packs with the largest gems. Without it pack 0's ruby, 63.8 tall,
      // would start at 97.2 and end past the 160-high canvas.
      const double y = 150 - (r + 1) * h - (pack < 2 ? 20 : 0);
      rubyAt(cr, x, y, size);
    }
  }
  c.save(file);
}

// The level balloon: a rounded panel with a pointer at its top left, towards the level badge.
void balloon(const std::filesystem::path& file, int w, int h) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  const double tip = 18;
  roundedRect(cr, 4, tip + 2, w - 8, h - tip - 6, 18);
  // The pointer is measured from the right edge: at w = 440 its tip is at (390, 2). Its base lies
  // 2 below the body's top, so the shapes overlap without a gap.
  cairo_move_to(cr, w - 70, tip + 4);
  cairo_line_to(cr, w - 50, 2);
  cairo_line_to(cr, w - 34, tip + 4);
  cairo_close_path(cr);
  // An even-odd fill would leave the strip covered by both shapes unpainted.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.99, 0.95, 0.82);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.9, 0.8, 0.58);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_source_rgb(cr, 0.36, 0.17, 0.02);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  c.save(file);
}

// A fuel can: the gas icon of the status bar and, larger, the FILL GAS popup's picture.
void gasCan(const std::filesystem::path& file, int size) {
  Canvas c(size, size);
  cairo_t* cr = c.cr();
  // The grid is 40 x 40, so size 120 gives s = 3. Line widths scale too, which keeps both pictures
  // alike.
  const double s = size / 40.0;
  roundedRect(cr, 7 * s, 10 * s, 26 * s, 27 * s, 4 * s);
  cairo_set_source_rgb(cr, 0.9, 0.16, 0.1);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.4, 0.04, 0.02);
  cairo_set_line_width(cr, 2.2 * s);
  cairo_stroke(cr);
  cairo_move_to(cr, 12 * s, 10 * s);
  cairo_line_to(cr, 15 * s, 4 * s);
  cairo_line_to(cr, 26 * s, 4 * s);
  cairo_line_to(cr, 26 * s, 10 * s);
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 1.0, 0.85, 0.35);
  cairo_move_to(cr, 12 * s, 16 * s);
  cairo_line_to(cr, 28 * s, 32 * s);
  cairo_move_to(cr, 28 * s, 16 * s);
  cairo_line_to(cr, 12 * s, 32 * s);
  cairo_stroke(cr);
  c.save(file);
}

// A round badge: the level's base in the status bar.
void badge(const std::filesystem::path& file, int size) {
  Canvas c(size, size);
  cairo_t* cr = c.cr();
  // With a line of 4 the rim ends 1 pixel inside the canvas: size 64 gives radius 29 and a rim
  // from 27 to 31.
  cairo_arc(cr, size / 2.0, size / 2.0, size / 2.0 - 3, 0, 2 * M_PI);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, size);
  cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.85, 0.35);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.92, 0.5, 0.06);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_source_rgb(cr, 0.36, 0.17, 0.02);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  c.save(file);
}

// A screen with a play mark (the video choice) or a clock (waiting), for the FILL GAS buttons.
void choiceIcon(const std::filesystem::path& file, bool video) {
  Canvas c(48, 48);
  cairo_t* cr = c.cr();
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_set_line_width(cr, 4);
  if (video) {
    roundedRect(cr, 4, 8, 40, 32, 6);
    cairo_stroke(cr);
    cairo_move_to(cr, 19, 16);
    cairo_line_to(cr, 32, 24);
    cairo_line_to(cr, 19, 32);
    cairo_close_path(cr);
    cairo_fill(cr);
  } else {
    cairo_arc(cr, 24, 24, 18, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_move_to(cr, 24, 12);
    cairo_line_to(cr, 24, 24);
    cairo_line_to(cr, 33, 29);
    cairo_stroke(cr);
  }
  c.save(file);
}

// The special chest of the REQUIREMENTS button: a gold-banded chest.
void chest(const std::filesystem::path& file) {
  Canvas c(64, 56);
  cairo_t* cr = c.cr();
  roundedRect(cr, 4, 18, 56, 34, 4);
  cairo_set_source_rgb(cr, 0.55, 0.28, 0.08);
  cairo_fill(cr);
  cairo_move_to(cr, 4, 22);
  // The control points are at y = 2, but the curve peaks at (22 + 6 + 6 + 22) / 8 = 7, just above
  // the upright band.
  cairo_curve_to(cr, 4, 2, 60, 2, 60, 22);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.68, 0.36, 0.1);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 1.0, 0.8, 0.2);
  cairo_rectangle(cr, 28, 8, 8, 44);
  cairo_fill(cr);
  // Spans y = 20 to 25 and hides the seam at 22 between lid and body.
  cairo_rectangle(cr, 4, 20, 56, 5);
  cairo_fill(cr);
  c.save(file);
}

}  // namespace

VELKOR_ASSET_GENERATOR(fest_status) {
  const Colour brown{0.36, 0.17, 0.02};
  // The bound matches the six rows of rubyPack's table; a seventh pack would read past its end.
  for (int pack = 0; pack < 6; ++pack) rubyPack(outDir / ("shop_ruby" + std::to_string(pack) + "@2x.png"), pack);
  balloon(outDir / "balao_bg@2x.png", 440, 300);
  balloon(outDir / "balao_bg_small@2x.png", 440, 200);
  gasCan(outDir / "fest_gas_icon@2x.png", 40);
  gasCan(outDir / "fest_gas_can@2x.png", 120);
  badge(outDir / "fest_level_base@2x.png", 64);
  gradientBox(outDir / "fest_xp_bar@2x.png", 40, 24, {0.05, 0.1, 0.18}, {0.12, 0.2, 0.32}, {0.02, 0.05, 0.1}, 8, 2);
  // Pieces that lie inside a bar pass a line of 0, so they have no rim and their edge colour has
  // no effect.
  gradientBox(outDir / "fest_xp_fill@2x.png", 24, 24, {0.6, 0.95, 0.35}, {0.2, 0.65, 0.1}, {0.1, 0.4, 0.05}, 6, 0);
  gradientBox(outDir / "fest_xp_end@2x.png", 12, 24, {0.85, 1.0, 0.7}, {0.4, 0.8, 0.2}, {0.1, 0.4, 0.05}, 6, 0);
  gradientBox(outDir / "fest_xp_delta@2x.png", 24, 24, {1.0, 0.9, 0.4}, {0.95, 0.6, 0.1}, brown, 6, 0);
  gradientBox(outDir / "fest_xp_delta_end@2x.png", 12, 24, {1.0, 0.97, 0.7}, {1.0, 0.75, 0.2}, brown, 6, 0);
  gradientBox(outDir / "fest_gas_bar@2x.png", 40, 24, {0.05, 0.1, 0.18}, {0.12, 0.2, 0.32}, {0.02, 0.05, 0.1}, 8, 2);
  gradientBox(outDir / "fest_gas_fill@2x.png", 24, 24, {1.0, 0.5, 0.35}, {0.8, 0.12, 0.06}, {0.4, 0.04, 0.02}, 6, 0);
  gradientBox(outDir / "fest_gas_plus@2x.png", 48, 48, {0.6, 0.95, 0.35}, {0.2, 0.65, 0.1}, brown, 10);
  choiceIcon(outDir / "fest_video_icon@2x.png", true);
  choiceIcon(outDir / "fest_clock_icon@2x.png", false);
  chest(outDir / "fest_special_chest@2x.png");
}

}  // namespace velkor::assetgen
