// The tournament screens' own art: the rarity stars of the bike cards, the blue stars of the
// shop's tournament-bike grid, one icon per bike power, and the grid's and the cards' grounds.
#include <algorithm>
#include <cmath>
#include <string>

#include "Canvas.hpp"
#include "Generator.hpp"

namespace velkor::assetgen {
namespace {

// Paints stars, power icons, panels, medals and place balloons with cairo and saves each as its
// own image. Two generators drive it: fest_widgets, and further down fest_tournament_screens,
// which reuses Rgb and panel from the first half. The drawing functions get their colours from the
// generators and keep nothing between calls. The one link that rests on order is between the list
// of powers and the sign numbers in ability.
struct Rgb {
  double r, g, b;
};

// Ten points 36 degrees apart, starting straight up at -pi/2: even ones on the outer radius, odd
// ones on the inner. The first cairo_line_to acts as a move only while there is no current point,
// so the path must be empty on entry.
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner) {
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double r = i % 2 ? inner : outer;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void star(const std::filesystem::path& file, int size, Rgb light, Rgb dark, Rgb edge) {
  Canvas c(size, size);
  cairo_t* cr = c.cr();
  const double s = size / 48.0;
  // The centre sits 1.5 below the middle of the 48 grid, because a five-pointed star reaches 21 up
  // but only about 17 down. It then spans y = 4.5 to about 42.5.
  starPath(cr, 24 * s, 25.5 * s, 21 * s, 9.5 * s);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 4 * s, 0, 44 * s);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_line_width(cr, 3 * s);
  cairo_set_source_rgb(cr, edge.r, edge.g, edge.b);
  cairo_stroke(cr);
  c.save(file);
}

// Each power's icon: a round badge in its own colour with a simple sign of what it does.
void ability(const std::filesystem::path& file, Rgb colour, int sign) {
  Canvas c(64, 64);
  cairo_t* cr = c.cr();
  cairo_arc(cr, 32, 32, 29, 0, 2 * M_PI);
  cairo_pattern_t* p = cairo_pattern_create_radial(26, 22, 4, 32, 32, 32);
  // The highlight is the badge's colour raised by 0.3 and capped at 1: (0.95, 0.75, 0.15) becomes
  // (1, 1, 0.45). Its centre is up and to the left, which makes the disc look round.
  cairo_pattern_add_color_stop_rgb(p, 0, std::min(1.0, colour.r + 0.3), std::min(1.0, colour.g + 0.3), std::min(1.0, colour.b + 0.3));
  cairo_pattern_add_color_stop_rgb(p, 1, colour.r, colour.g, colour.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_line_width(cr, 3);
  cairo_set_source_rgb(cr, 0.15, 0.08, 0.02);
  cairo_stroke(cr);
  // White, width 5 and round ends are set after the rim is stroked, so they apply to the signs
  // alone.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_set_line_width(cr, 5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  switch (sign) {
    case 0:  // reverse: a turning arrow
      // cairo_arc_negative takes 2 pi off the end angle until it is below the start: pi + 0.6
      // becomes about -2.54. The arc therefore runs over the top from -0.3, about 128 degrees, and
      // the arrow head sits at its right end.
      cairo_arc_negative(cr, 32, 32, 14, -0.3, M_PI + 0.6);
      cairo_stroke(cr);
      cairo_move_to(cr, 46, 22);
      cairo_line_to(cr, 46, 32);
      cairo_line_to(cr, 36, 30);
      cairo_stroke(cr);
      break;
    case 1:  // unbreakable: a shield
      cairo_move_to(cr, 32, 14);
      cairo_line_to(cr, 46, 20);
      cairo_curve_to(cr, 46, 36, 40, 44, 32, 50);
      cairo_curve_to(cr, 24, 44, 18, 36, 18, 20);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
    case 2:  // acrobatic: a loop
      cairo_arc(cr, 32, 30, 12, 0, 2 * M_PI);
      cairo_stroke(cr);
      cairo_move_to(cr, 16, 48);
      cairo_line_to(cr, 48, 48);
      cairo_stroke(cr);
      break;
    case 3:  // hog: a long low frame
      cairo_move_to(cr, 14, 40);
      cairo_line_to(cr, 50, 40);
      cairo_move_to(cr, 20, 40);
      cairo_line_to(cr, 30, 26);
      cairo_line_to(cr, 44, 26);
      cairo_stroke(cr);
      break;
    case 4:  // all wheels: two wheels joined
      cairo_arc(cr, 20, 38, 7, 0, 2 * M_PI);
      // Stroked before the second wheel is added, since cairo_arc would otherwise draw a line from
      // this circle to the next.
      cairo_stroke(cr);
      cairo_arc(cr, 44, 38, 7, 0, 2 * M_PI);
      cairo_stroke(cr);
      cairo_move_to(cr, 20, 24);
      cairo_line_to(cr, 44, 24);
      cairo_stroke(cr);
      break;
    case 5:  // ghost: a sheet with eyes
      cairo_move_to(cr, 18, 48);
      cairo_line_to(cr, 18, 28);
      // The end angle 0 is raised to 2 pi, giving the upper half. It starts at (18, 28), where the
      // line before it ended, so the outline has no break.
      cairo_arc(cr, 32, 28, 14, M_PI, 0);
      cairo_line_to(cr, 46, 48);
      cairo_close_path(cr);
      cairo_fill(cr);
      // The eyes take the badge's own colour, so they look like holes in the sheet.
      cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
      cairo_arc(cr, 27, 30, 3, 0, 2 * M_PI);
      cairo_fill(cr);
      cairo_arc(cr, 37, 30, 3, 0, 2 * M_PI);
      cairo_fill(cr);
      break;
    case 6:  // extra chance: a plus
      cairo_move_to(cr, 32, 16);
      cairo_line_to(cr, 32, 48);
      cairo_move_to(cr, 16, 32);
      cairo_line_to(cr, 48, 32);
      cairo_stroke(cr);
      break;
    // Takes 7, the last of the powers, and also any number without a case.
    default:  // turbo: a flash
      cairo_move_to(cr, 36, 12);
      cairo_line_to(cr, 22, 36);
      cairo_line_to(cr, 32, 36);
      cairo_line_to(cr, 28, 52);
      cairo_line_to(cr, 44, 28);
      cairo_line_to(cr, 34, 28);
      cairo_close_path(cr);
      cairo_fill(cr);
      break;
  }
  c.save(file);
}

// The path is inset by 3 and the line is 4 wide, so the rim ends 1 pixel inside the canvas: for w
// = 424 it reaches x = 423.
void panel(const std::filesystem::path& file, int w, int h, Rgb top, Rgb bottom, Rgb edge, double radius) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  roundedRect(cr, 3, 3, w - 6, h - 6, radius);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_line_width(cr, 4);
  cairo_set_source_rgb(cr, edge.r, edge.g, edge.b);
  cairo_stroke(cr);
  c.save(file);
}

}  // namespace

VELKOR_ASSET_GENERATOR(fest_widgets) {
  // The rarity stars, from the commonest to the rarest: black, bronze, violet, gold, ruby.
  const Rgb edge{0.18, 0.09, 0.02};
  star(outDir / "star_preto_big2@2x.png", 48, {0.45, 0.45, 0.5}, {0.1, 0.1, 0.12}, edge);
  star(outDir / "star_bronze_big2@2x.png", 48, {0.93, 0.66, 0.4}, {0.6, 0.33, 0.12}, edge);
  star(outDir / "star_roxo_big2@2x.png", 48, {0.85, 0.55, 0.95}, {0.48, 0.2, 0.7}, edge);
  star(outDir / "star_ouro_big2@2x.png", 48, {1.0, 0.92, 0.35}, {0.98, 0.68, 0.05}, edge);
  star(outDir / "star_ruby_big2@2x.png", 48, {1.0, 0.45, 0.55}, {0.72, 0.05, 0.2}, edge);
  star(outDir / "blue_star_big_big@2x.png", 64, {0.55, 0.85, 1.0}, {0.1, 0.45, 0.9}, {0.03, 0.15, 0.35});
  // The order must follow the cases in ability, since the position is the sign: "hog" is fourth
  // and gets 3. A power inserted in the middle would shift the signs of those after it.
  const std::pair<const char*, Rgb> powers[] = {
      {"reverse", {0.3, 0.67, 0.97}}, {"unbreakable", {0.55, 0.6, 0.65}}, {"acrobatic", {0.41, 0.86, 0.49}},
      {"hog", {0.25, 0.22, 0.2}},     {"allwheel", {0.9, 0.55, 0.2}},     {"ghost", {0.6, 0.6, 0.85}},
      {"extrachance", {0.95, 0.35, 0.35}}, {"turbo", {0.95, 0.75, 0.15}}};
  int sign = 0;
  for (const auto& [name, colour] : powers) ability(outDir / ("ability_" + std::string(name) + "@2x.png"), colour, sign++);
  panel(outDir / "fest_switch_cell@2x.png", 424, 332, {0.2, 0.42, 0.62}, {0.1, 0.22, 0.38}, {0.9, 0.8, 0.35}, 20);
  panel(outDir / "fest_bike_card@2x.png", 380, 540, {0.98, 0.93, 0.8}, {0.85, 0.74, 0.52}, {0.52, 0.24, 0.04}, 24);
  // The rim has the gradient's bottom colour, so it melts into the lower edge, and the radius is
  // 0.
  panel(outDir / "fest_grid_background.png", 512, 384, {0.12, 0.26, 0.4}, {0.05, 0.12, 0.22}, {0.05, 0.12, 0.22}, 0);
}

}  // namespace velkor::assetgen

namespace velkor::assetgen {
namespace {

// A medal: a coloured disc on a ribbon with the place's number cut in.
void medal(const std::filesystem::path& file, int place, Rgb light, Rgb dark) {
  Canvas c(64, 64);
  cairo_t* cr = c.cr();
  // The ribbon goes first: its point at y = 22 is hidden by the disc, whose top is at y = 15.
  cairo_set_source_rgb(cr, 0.75, 0.12, 0.12);
  cairo_move_to(cr, 20, 0);
  cairo_line_to(cr, 32, 22);
  cairo_line_to(cr, 44, 0);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_arc(cr, 32, 38, 23, 0, 2 * M_PI);
  cairo_pattern_t* p = cairo_pattern_create_radial(26, 30, 3, 32, 38, 24);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_line_width(cr, 3);
  cairo_set_source_rgb(cr, 0.2, 0.1, 0.02);
  cairo_stroke(cr);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 28);
  const std::string text = std::to_string(place);
  cairo_text_extents_t e;
  // The font and size must be set before this, as the measure depends on them.
  cairo_text_extents(cr, text.c_str(), &e);
  // Centres the inked box, not the text origin, on (32, 38). The bearings are the offsets from
  // origin to ink: with a height of 20 and a y bearing of -20 the baseline is 38 - 10 + 20 = 48,
  // and the ink spans 28 to 48.
  cairo_move_to(cr, 32 - e.width / 2 - e.x_bearing, 38 - e.height / 2 - e.y_bearing);
  cairo_set_source_rgb(cr, 0.2, 0.1, 0.02);
  cairo_show_text(cr, text.c_str());
  c.save(file);
}

// The place badge of a list card: a rounded speech balloon whose tail points left (the card
// mirrors it to point right).
void balloon(const std::filesystem::path& file, Rgb fill) {
  Canvas c(104, 76);
  cairo_t* cr = c.cr();
  // The body starts at x = 14, which leaves room on the left for the tail's tip at x = 4.
  roundedRect(cr, 14, 4, 86, 56, 16);
  cairo_move_to(cr, 24, 52);
  cairo_line_to(cr, 4, 72);
  cairo_line_to(cr, 40, 58);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, fill.r, fill.g, fill.b);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  cairo_set_source_rgb(cr, 0.2, 0.1, 0.02);
  cairo_stroke(cr);
  c.save(file);
}

}  // namespace

VELKOR_ASSET_GENERATOR(fest_tournament_screens) {
  panel(outDir / "card_tournament@2x.png", 400, 480, {0.22, 0.46, 0.7}, {0.09, 0.2, 0.38}, {0.95, 0.82, 0.35}, 22);
  panel(outDir / "BoxTittle@2x.png", 400, 480, {0.62, 0.24, 0.72}, {0.3, 0.08, 0.4}, {1.0, 0.86, 0.3}, 22);
  const Rgb gold{1.0, 0.9, 0.4}, goldDark{0.85, 0.6, 0.05};
  const Rgb silver{0.95, 0.95, 0.98}, silverDark{0.6, 0.62, 0.68};
  const Rgb bronze{0.95, 0.68, 0.42}, bronzeDark{0.62, 0.34, 0.12};
  medal(outDir / "1st@2x.png", 1, gold, goldDark);
  medal(outDir / "2nd@2x.png", 2, silver, silverDark);
  medal(outDir / "3rd@2x.png", 3, bronze, bronzeDark);
  const std::pair<const char*, Rgb> rows[] = {
      {"1st", {0.62, 0.5, 0.12}}, {"2nd", {0.46, 0.48, 0.54}}, {"3rd", {0.5, 0.3, 0.14}}, {"4th", {0.12, 0.22, 0.36}}};
  for (const auto& [place, colour] : rows) {
    // The brightest channel in the table is 0.62, so adding 0.12 stays below 1 without a cap.
    const Rgb top{colour.r + 0.12, colour.g + 0.12, colour.b + 0.12};
    panel(outDir / ("cell_ranking_" + std::string(place) + "@2x.png"), 760, 72, top, colour, {0.05, 0.05, 0.08}, 10);
    // Less red and green and more blue turn the same row colder: (0.12, 0.22, 0.36) becomes about
    // (0.10, 0.20, 0.51).
    const Rgb cool{colour.r * 0.8, colour.g * 0.9, std::min(1.0, colour.b + 0.15)};
    panel(outDir / ("cell_ranking_time_" + std::string(place) + "@2x.png"), 760, 72, cool, colour, {0.05, 0.05, 0.08},
          10);
  }
  // The first three balloons reuse the medals' light colours, so a place looks the same in both.
  balloon(outDir / "place_1@2x.png", gold);
  balloon(outDir / "place_2@2x.png", silver);
  balloon(outDir / "place_3@2x.png", bronze);
  balloon(outDir / "place_4@2x.png", {0.55, 0.78, 0.95});
}

}  // namespace velkor::assetgen
