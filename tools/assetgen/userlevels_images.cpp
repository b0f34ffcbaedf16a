// The user-level screens' images, at twice the point size, in the sand-and-rust palette of the
// menus: the screens' background "vk_customlevels_fundo", the strip's end cap
// "vk_customlevels_borda", the card frame "vk_customlevels_card" (stretched around 16-point caps),
// the remaining-count badge "vk_customlevels_contador", the thumbnail placeholder "jtosb2_h", the
// My Tracks tile "vk_mytracks_btn" and its empty slot "vk_mytracks_btn_vazio", the tile's star
// "vk_mytracks_estrela", its delete badge "vk_mytracks_btn_delete", the page arrow
// "vk_mytracks_seta" (pointing right; the left one is turned), and the tile digits "txt_0" to
// "txt_9".
#include <cmath>
#include <string>

#include "Canvas.hpp"
#include "Generator.hpp"

namespace velkor::assetgen {
namespace {

// Fills the current path with the sand gradient, running from y = 0 to `h`, and keeps the path so
// that the caller can outline it. `light` scales all three channels; at 1.02 the top red comes to
// 1.01, which cairo limits to 1.
void sandFill(cairo_t* cr, double h, double light) {
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(fill, 0, 0.99 * light, 0.88 * light, 0.64 * light);
  cairo_pattern_add_color_stop_rgb(fill, 1, 0.88 * light, 0.64 * light, 0.36 * light);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so this only gives up ours.
  cairo_pattern_destroy(fill);
}

// The anonymous namespace matters here: worldcup_images.cpp has a `background` with the same
// signature, and the two would clash at link time without it.
void background(const std::filesystem::path& out) {
  Canvas c(1136, 640);
  cairo_t* cr = c.cr();
  cairo_rectangle(cr, 0, 0, 1136, 640);
  sandFill(cr, 640, 1.0);
  // sandFill kept the full rectangle as the path; without this it would be filled again together
  // with the dunes.
  cairo_new_path(cr);
  // Dunes along the bottom and a few planks of a track, the user levels' own look.
  cairo_set_source_rgba(cr, 0.80, 0.52, 0.26, 0.55);
  cairo_move_to(cr, 0, 520);
  // The crest swings 36 pixels either way, between y = 484 and 556. 1136 is a multiple of the step
  // 8, so the last point lands exactly on the right edge.
  for (int x = 0; x <= 1136; x += 8) cairo_line_to(cr, x, 520 - 36 * std::sin(x / 140.0));
  cairo_line_to(cr, 1136, 640);
  cairo_line_to(cr, 0, 640);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_set_line_width(cr, 10);
  cairo_set_source_rgba(cr, 0.45, 0.22, 0.06, 0.35);
  // Planks tilt in turn: the first runs from (60, 600) to (200, 560), the second from (240, 560)
  // to (380, 600), with 40 pixels between them. All six share one stroke.
  for (int i = 0; i < 6; ++i) {
    cairo_move_to(cr, 60 + i * 180, 600 - (i % 2) * 40);
    cairo_line_to(cr, 200 + i * 180, 600 - ((i + 1) % 2) * 40);
  }
  cairo_stroke(cr);
  c.save(out / "vk_customlevels_fundo@2x.png");
}

// The rounded corners end 25 pixels in, inside the 32-pixel caps (16 points at twice the size), so
// stretching the middle does not distort them.
void card(const std::filesystem::path& out) {
  Canvas c(96, 96);
  cairo_t* cr = c.cr();
  roundedRect(cr, 3, 3, 90, 90, 22);
  sandFill(cr, 96, 1.02);
  cairo_set_line_width(cr, 6);
  cairo_set_source_rgb(cr, 0.61, 0.16, 0.0);
  cairo_stroke(cr);
  c.save(out / "vk_customlevels_card@2x.png");
}

void cap(const std::filesystem::path& out) {
  Canvas c(28, 400);
  cairo_t* cr = c.cr();
  roundedRect(cr, 4, 0, 20, 400, 10);
  cairo_set_source_rgb(cr, 0.61, 0.16, 0.0);
  cairo_fill(cr);
  c.save(out / "vk_customlevels_borda@2x.png");
}

void badge(const std::filesystem::path& out) {
  Canvas c(172, 172);
  cairo_t* cr = c.cr();
  // Radius 80 plus half of the 8-pixel outline reaches 84, which leaves 2 pixels clear of the
  // canvas edge at 86.
  cairo_arc(cr, 86, 86, 80, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 1.0, 0.82, 0.30);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 8);
  cairo_set_source_rgb(cr, 0.61, 0.16, 0.0);
  cairo_stroke(cr);
  c.save(out / "vk_customlevels_contador@2x.png");
}

void placeholder(const std::filesystem::path& out) {
  Canvas c(440, 248);
  cairo_t* cr = c.cr();
  roundedRect(cr, 4, 4, 432, 240, 18);
  cairo_set_source_rgb(cr, 0.74, 0.86, 0.95);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 6);
  cairo_set_source_rgb(cr, 0.45, 0.22, 0.06);
  cairo_stroke(cr);
  // A question mark over a plank: the level's picture is on its way.
  cairo_set_line_width(cr, 12);
  cairo_move_to(cr, 60, 200);
  cairo_line_to(cr, 380, 170);
  cairo_stroke(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 110);
  // The position is the left end of the text's baseline, not its top corner, so the mark stands
  // above y = 150.
  cairo_move_to(cr, 188, 150);
  cairo_set_source_rgba(cr, 0.45, 0.22, 0.06, 0.8);
  cairo_show_text(cr, "?");
  c.save(out / "jtosb2_h@2x.png");
}

void tile(const std::filesystem::path& out, const std::string& name, bool empty) {
  Canvas c(156, 156);
  cairo_t* cr = c.cr();
  roundedRect(cr, 4, 4, 148, 148, 24);
  if (empty) {
    cairo_set_source_rgba(cr, 0.45, 0.22, 0.06, 0.18);
    cairo_fill_preserve(cr);
    // Ten pixels drawn, eight left out, which makes the empty slot's outline dashed. The setting
    // lasts as long as this canvas's context, so it doesn't reach other images.
    const double dash[] = {10, 8};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 5);
    cairo_set_source_rgba(cr, 0.45, 0.22, 0.06, 0.6);
    cairo_stroke(cr);
  } else {
    sandFill(cr, 156, 1.0);
    cairo_set_line_width(cr, 7);
    cairo_set_source_rgb(cr, 0.61, 0.16, 0.0);
    cairo_stroke(cr);
  }
  c.save(out / (name + "@2x.png"));
}

void star(const std::filesystem::path& out) {
  Canvas c(40, 40);
  cairo_t* cr = c.cr();
  for (int i = 0; i < 10; ++i) {
    // Ten corners, 36 degrees apart, alternate between radius 18 (the points) and 8 (the notches).
    // The angle starts at −90 degrees, which is straight up because y grows downwards.
    const double r = i % 2 ? 8 : 18;
    const double a = -M_PI / 2 + i * M_PI / 5;
    // The centre sits at y = 21 because a five-pointed star reaches higher than it does low: from
    // here it spans about 3 to 35.6.
    if (i == 0) cairo_move_to(cr, 20 + r * std::cos(a), 21 + r * std::sin(a));
    else cairo_line_to(cr, 20 + r * std::cos(a), 21 + r * std::sin(a));
  }
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 1.0, 0.80, 0.10);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 2.5);
  cairo_set_source_rgb(cr, 0.55, 0.25, 0.0);
  cairo_stroke(cr);
  c.save(out / "vk_mytracks_estrela@2x.png");
}

void deleteBadge(const std::filesystem::path& out) {
  Canvas c(52, 52);
  cairo_t* cr = c.cr();
  cairo_arc(cr, 26, 26, 23, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.80, 0.10, 0.08);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 4);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_stroke(cr);
  // The cross reuses the white set for the rim; the stroke above has already emptied the path, so
  // the circle isn't drawn again.
  cairo_set_line_width(cr, 6);
  cairo_move_to(cr, 17, 17);
  cairo_line_to(cr, 35, 35);
  cairo_move_to(cr, 35, 17);
  cairo_line_to(cr, 17, 35);
  cairo_stroke(cr);
  c.save(out / "vk_mytracks_btn_delete@2x.png");
}

void arrow(const std::filesystem::path& out) {
  Canvas c(80, 88);
  cairo_t* cr = c.cr();
  cairo_move_to(cr, 14, 8);
  cairo_line_to(cr, 72, 44);
  cairo_line_to(cr, 14, 80);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 1.0, 0.70, 0.28);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 6);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_source_rgb(cr, 0.45, 0.20, 0.05);
  cairo_stroke(cr);
  c.save(out / "vk_mytracks_seta@2x.png");
}

// Draws one digit with its ink, not its advance width, centred on the canvas, so a narrow 1 sits
// in the middle as well. The digit also forms the file name.
void digit(const std::filesystem::path& out, int d) {
  Canvas c(60, 84);
  cairo_t* cr = c.cr();
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 84);
  const std::string text = std::to_string(d);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  // The bearings lead from the text origin to the ink box. With width 40 and x_bearing 5, x is 30
  // − 20 − 5 = 5 and the ink covers 10 to 50; y_bearing is negative for ink above the baseline, so
  // subtracting it moves the baseline down.
  cairo_move_to(cr, 30 - e.width / 2 - e.x_bearing, 42 - e.height / 2 - e.y_bearing);
  // Taking the glyph as a path, rather than showing the text, lets it be both filled and outlined.
  cairo_text_path(cr, text.c_str());
  cairo_set_source_rgb(cr, 1.0, 0.82, 0.30);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 5);
  cairo_set_source_rgb(cr, 0.45, 0.20, 0.05);
  cairo_stroke(cr);
  c.save(out / ("txt_" + text + "@2x.png"));
}

}  // namespace

// Each call draws on its own canvas and writes a file of its own, so the order of the calls
// doesn't matter.
VELKOR_ASSET_GENERATOR(userlevels_images) {
  background(outDir);
  card(outDir);
  cap(outDir);
  badge(outDir);
  placeholder(outDir);
  tile(outDir, "vk_mytracks_btn", false);
  tile(outDir, "vk_mytracks_btn_vazio", true);
  star(outDir);
  deleteBadge(outDir);
  arrow(outDir);
  for (int d = 0; d <= 9; ++d) digit(outDir, d);
}

}  // namespace velkor::assetgen
