// The multiplayer menu's pictures, at twice the point size, in the menus' look (cream panels edged
// in the buttons' brown, the orange of the buttons): the game rows' backgrounds "players_bg-top"
// (the filter band), "players_bg-mid" and "players_bg-bottom", the shadow under the band
// "players_scroll_shadow", the row buttons "icon_poke_multiplayer" (a pointing hand's tap waves)
// and "icon_delete_multiplayer" (a cross), the Facebook, filter, SMS and e-mail plates with their
// pressed looks,
// and the bike strip's "equippedbike_bg-active"/"-innactive" cards, its padlock "equippedbike_lock"
// and its edge shadows "equippedbike_shadow-left"/"-right"; the ranking's tab bands
// "VKMulti_player-topoA"/"-topoB" and its cups "trophy_gold", "_silver", "_bronze" and "_empty".
#include <cmath>
#include <string>

#include "Canvas.hpp"
#include "Generator.hpp"

namespace velkor::assetgen {
namespace {

constexpr double kBrown[3] = {0.69, 0.46, 0.25};
constexpr double kDark[3] = {0.45, 0.20, 0.02};

void fillVertical(cairo_t* cr, const double top[3], const double bottom[3], double h) {
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(fill, 0, top[0], top[1], top[2]);
  cairo_pattern_add_color_stop_rgb(fill, 1, bottom[0], bottom[1], bottom[2]);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
}

/// A cream row 600×112; the bottom row has rounded lower corners.
void rowBackground(const std::filesystem::path& file, bool bottom) {
  const int w = 600, h = 112;
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  const double cream[3] = {1.0, 0.95, 0.86}, shade[3] = {0.97, 0.88, 0.74};
  if (bottom) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w, 0);
    cairo_arc(cr, w - 20, h - 20, 20, 0, M_PI / 2);
    cairo_arc(cr, 20, h - 20, 20, M_PI / 2, M_PI);
    cairo_close_path(cr);
  } else {
    cairo_rectangle(cr, 0, 0, w, h);
  }
  fillVertical(cr, cream, shade, h);
  cairo_new_path(cr);
  c.save(file);
}

/// The filter band: brown, rounded at the top.
void headerBand(const std::filesystem::path& file) {
  const int w = 600, h = 60;
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, 0, h);
  cairo_arc(cr, 20, 20, 20, M_PI, 3 * M_PI / 2);
  cairo_arc(cr, w - 20, 20, 20, 3 * M_PI / 2, 2 * M_PI);
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
  const double top[3] = {0.84, 0.52, 0.25}, bottom[3] = {0.62, 0.33, 0.12};
  fillVertical(cr, top, bottom, h);
  cairo_new_path(cr);
  c.save(file);
}

void scrollShadow(const std::filesystem::path& file) {
  const int w = 64, h = 16;
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgba(fill, 0, 0.25, 0.12, 0.02, 0.55);
  cairo_pattern_add_color_stop_rgba(fill, 1, 0.25, 0.12, 0.02, 0.0);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, fill);
  cairo_fill(cr);
  cairo_pattern_destroy(fill);
  c.save(file);
}

void disc(cairo_t* cr, double cx, double cy, double r, const double top[3], const double bottom[3]) {
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, cy - r, 0, cy + r);
  cairo_pattern_add_color_stop_rgb(fill, 0, top[0], top[1], top[2]);
  cairo_pattern_add_color_stop_rgb(fill, 1, bottom[0], bottom[1], bottom[2]);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  cairo_set_line_width(cr, r / 8);
  cairo_set_source_rgb(cr, kDark[0], kDark[1], kDark[2]);
  cairo_stroke(cr);
}

/// The nudge: a finger's tap with three waves, on the orange disc.
void pokeIcon(const std::filesystem::path& file) {
  Canvas c(72, 72);
  cairo_t* cr = c.cr();
  const double top[3] = {1.0, 0.70, 0.25}, bottom[3] = {0.90, 0.40, 0.05};
  disc(cr, 36, 36, 32, top, bottom);
  cairo_set_source_rgb(cr, 1, 1, 1);
  roundedRect(cr, 30, 24, 12, 30, 6);
  cairo_fill(cr);
  cairo_set_line_width(cr, 3);
  for (int i = 1; i <= 3; ++i) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 36, 26, 6.0 * i, -M_PI * 0.85, -M_PI * 0.15);
  }
  cairo_stroke(cr);
  c.save(file);
}

void deleteIcon(const std::filesystem::path& file) {
  Canvas c(48, 48);
  cairo_t* cr = c.cr();
  const double top[3] = {0.85, 0.30, 0.20}, bottom[3] = {0.60, 0.12, 0.08};
  disc(cr, 24, 24, 21, top, bottom);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_set_line_width(cr, 5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 16, 16);
  cairo_line_to(cr, 32, 32);
  cairo_move_to(cr, 32, 16);
  cairo_line_to(cr, 16, 32);
  cairo_stroke(cr);
  c.save(file);
}

enum class Plate { Facebook, Filter, Sms, Email };

/// A plate stretched around 12-point caps: blue for Facebook (with its "f" at the left), brown for
/// the filters, green for SMS (a speech bubble) and orange for e-mail (an envelope).
void plate(const std::filesystem::path& file, Plate kind, bool pressed) {
  const int w = 320, h = 88;
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  roundedRect(cr, 3, 3, w - 6, h - 6, 20);
  const double k = pressed ? 0.8 : 1.0;
  static constexpr double kColours[4][2][3] = {{{0.36, 0.50, 0.78}, {0.20, 0.31, 0.56}},
                                               {{0.80, 0.55, 0.30}, {0.55, 0.33, 0.14}},
                                               {{0.45, 0.75, 0.35}, {0.22, 0.50, 0.16}},
                                               {{1.00, 0.66, 0.22}, {0.86, 0.38, 0.05}}};
  const auto& colour = kColours[static_cast<int>(kind)];
  const double top[3] = {colour[0][0] * k, colour[0][1] * k, colour[0][2] * k};
  const double bottom[3] = {colour[1][0] * k, colour[1][1] * k, colour[1][2] * k};
  fillVertical(cr, top, bottom, h);
  cairo_set_line_width(cr, 4);
  cairo_set_source_rgb(cr, kDark[0], kDark[1], kDark[2]);
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  if (kind == Plate::Sms) {
    roundedRect(cr, 110, 18, 100, 44, 14);
    cairo_fill(cr);
    cairo_move_to(cr, 130, 60);
    cairo_line_to(cr, 122, 76);
    cairo_line_to(cr, 148, 60);
    cairo_fill(cr);
  } else if (kind == Plate::Email) {
    cairo_rectangle(cr, 112, 20, 96, 52);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.86, 0.38, 0.05);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, 112, 20);
    cairo_line_to(cr, 160, 52);
    cairo_line_to(cr, 208, 20);
    cairo_stroke(cr);
  } else if (kind == Plate::Facebook) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 60);
    cairo_move_to(cr, 26, 66);
    cairo_show_text(cr, "f");
  }
  c.save(file);
}

/// A bike card of the strip: bright orange edged when it is the equipped one.
void bikeCard(const std::filesystem::path& file, bool active) {
  const int w = 128, h = 152;
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  roundedRect(cr, 4, 4, w - 8, h - 8, 16);
  const double top[3] = {1.0, 0.96, 0.88}, bottom[3] = {0.95, 0.85, 0.70};
  fillVertical(cr, top, bottom, h);
  cairo_set_line_width(cr, active ? 7 : 3);
  if (active) {
    cairo_set_source_rgb(cr, 1.0, 0.55, 0.10);
  } else {
    cairo_set_source_rgb(cr, kBrown[0], kBrown[1], kBrown[2]);
  }
  cairo_stroke(cr);
  c.save(file);
}

void padlock(const std::filesystem::path& file) {
  Canvas c(36, 36);
  cairo_t* cr = c.cr();
  cairo_set_source_rgb(cr, kDark[0], kDark[1], kDark[2]);
  cairo_set_line_width(cr, 4);
  cairo_arc(cr, 18, 15, 8, M_PI, 2 * M_PI);
  cairo_stroke(cr);
  roundedRect(cr, 6, 15, 24, 18, 4);
  cairo_fill(cr);
  c.save(file);
}

void edgeShadow(const std::filesystem::path& file, bool left) {
  const int w = 48, h = 16;
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  cairo_pattern_t* fill = cairo_pattern_create_linear(left ? 0 : w, 0, left ? w : 0, 0);
  cairo_pattern_add_color_stop_rgba(fill, 0, 0.25, 0.12, 0.02, 0.5);
  cairo_pattern_add_color_stop_rgba(fill, 1, 0.25, 0.12, 0.02, 0.0);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, fill);
  cairo_fill(cr);
  cairo_pattern_destroy(fill);
  c.save(file);
}

/// The ranking's tab band: the chosen half (left for "A", right for "B") bright, the other dimmed.
void tabBand(const std::filesystem::path& file, bool left) {
  const int w = 1104, h = 64;
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  for (int half = 0; half < 2; ++half) {
    const bool chosen = (half == 0) == left;
    const double x = half * w / 2.0;
    cairo_new_path(cr);
    roundedRect(cr, x + 2, 2, w / 2.0 - 4, h - 2, 18);
    const double top[3] = {chosen ? 0.95 : 0.62, chosen ? 0.62 : 0.42, chosen ? 0.28 : 0.24};
    const double bottom[3] = {chosen ? 0.80 : 0.48, chosen ? 0.42 : 0.30, chosen ? 0.12 : 0.16};
    fillVertical(cr, top, bottom, h);
    cairo_new_path(cr);
  }
  c.save(file);
}

/// A cup: gold, silver or bronze, or a pale outline for the places below the third.
void trophy(const std::filesystem::path& file, const double colour[3], bool empty) {
  const int s = 72;
  Canvas c(s, s);
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, 18, 12);
  cairo_line_to(cr, 54, 12);
  cairo_curve_to(cr, 54, 40, 44, 46, 36, 46);
  cairo_curve_to(cr, 28, 46, 18, 40, 18, 12);
  cairo_close_path(cr);
  cairo_rectangle(cr, 32, 46, 8, 8);
  cairo_rectangle(cr, 22, 54, 28, 8);
  if (empty) {
    cairo_set_source_rgba(cr, kBrown[0], kBrown[1], kBrown[2], 0.5);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  } else {
    cairo_set_source_rgb(cr, colour[0], colour[1], colour[2]);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, kDark[0], kDark[1], kDark[2]);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
  c.save(file);
}

}  // namespace

VELKOR_ASSET_GENERATOR(multiplayer_images) {
  tabBand(outDir / "VKMulti_player-topoA@2x.png", true);
  tabBand(outDir / "VKMulti_player-topoB@2x.png", false);
  const double gold[3] = {1.0, 0.80, 0.20}, silver[3] = {0.80, 0.82, 0.86}, bronze[3] = {0.80, 0.50, 0.25};
  trophy(outDir / "trophy_gold@2x.png", gold, false);
  trophy(outDir / "trophy_silver@2x.png", silver, false);
  trophy(outDir / "trophy_bronze@2x.png", bronze, false);
  trophy(outDir / "trophy_empty@2x.png", gold, true);
  headerBand(outDir / "players_bg-top@2x.png");
  rowBackground(outDir / "players_bg-mid@2x.png", false);
  rowBackground(outDir / "players_bg-bottom@2x.png", true);
  scrollShadow(outDir / "players_scroll_shadow@2x.png");
  pokeIcon(outDir / "icon_poke_multiplayer@2x.png");
  deleteIcon(outDir / "icon_delete_multiplayer@2x.png");
  for (const bool pressed : {false, true}) {
    const std::string suffix = pressed ? "_pressed@2x.png" : "@2x.png";
    plate(outDir / ("VKMulti_facebook" + suffix), Plate::Facebook, pressed);
    plate(outDir / ("VKMulti_filter" + suffix), Plate::Filter, pressed);
    plate(outDir / ("VKMulti_sms" + suffix), Plate::Sms, pressed);
    plate(outDir / ("VKMulti_email" + suffix), Plate::Email, pressed);
  }
  bikeCard(outDir / "equippedbike_bg-active@2x.png", true);
  bikeCard(outDir / "equippedbike_bg-innactive@2x.png", false);
  padlock(outDir / "equippedbike_lock@2x.png");
  edgeShadow(outDir / "equippedbike_shadow-left@2x.png", true);
  edgeShadow(outDir / "equippedbike_shadow-right@2x.png", false);
}

}  // namespace velkor::assetgen
