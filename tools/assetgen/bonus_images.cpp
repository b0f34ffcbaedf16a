// The bonus round's images, at twice the point size: the wheel "wheel" with its four sectors
// (50 %, 40 %, 50 %, 40 %) and each sector's highlighted copy "spin_wheel_50a", "spin_wheel_40a",
// "spin_wheel_50b", "spin_wheel_40b"; the pointer "spin_pointer"; the start and stop buttons
// "btn_spin" and "btn_stop"; the flare "bonus_flare" and the caption "bonus_congratulations"; and
// the offer's discount captions "txt_40" and "txt_50".
//
// A sector holds the stop positions s (fractions of a turn) that bring it under the pointer at
// the top when the wheel is turned clockwise by s: it is drawn s turns anticlockwise from the top.
#include <cmath>
#include <string>

#include "Canvas.hpp"
#include "Generator.hpp"

namespace velkor::assetgen {
namespace {

// One slice of the wheel. The range from..to is in stop fractions, text is the printed discount,
// highlight is the file name (without "@2x.png") of the copy in which this slice is lit, and r, g,
// b is the colour before any brightening or dimming.
struct Sector {
  double from, to;
  const char* text;
  const char* highlight;
  double r, g, b;
};
// The ranges must abut and run from 0 to 1, otherwise the wheel shows a gap or an overlap. A stop
// of 0.45 falls in 0.4 to 0.7, so it lands on the second "50%" and belongs to "spin_wheel_50b".
constexpr Sector kSectors[] = {{0.0, 0.2, "50%", "spin_wheel_50a", 0.90, 0.20, 0.15},
                               {0.2, 0.4, "40%", "spin_wheel_40a", 0.15, 0.45, 0.85},
                               {0.4, 0.7, "50%", "spin_wheel_50b", 0.95, 0.55, 0.10},
                               {0.7, 1.0, "40%", "spin_wheel_40b", 0.20, 0.65, 0.30}};

// The screen angle (radians, clockwise from the x axis, Cairo's sense) of a stop fraction.
double angleOf(double s) { return -M_PI / 2 - s * 2 * M_PI; }

// Draws t with the middle of its ink at (cx, cy), turned by angle about that point. The save and
// restore keep the shift, rotation, font and line width from the caller. The path is not part of
// that saved state, so the caller must have used up its own path first, or it would be filled
// white along with the letters.
void text(cairo_t* cr, const std::string& t, double cx, double cy, double size, double angle) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, t.c_str(), &e);
  // Text starts at its origin, not at its ink, so the bearings are taken off. With a width of 100
  // and an x bearing of 4 the origin goes to -54 and the ink spans -50 to 50.
  cairo_move_to(cr, -e.width / 2 - e.x_bearing, -e.height / 2 - e.y_bearing);
  cairo_text_path(cr, t.c_str());
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 3);
  cairo_set_source_rgb(cr, 0.2, 0.1, 0.02);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Draws the whole wheel; lit is the index of the sector to highlight, or -1 for the plain wheel.
// Size and centre are the same in both cases, so a highlighted copy lies exactly over the plain
// one.
void wheel(const std::filesystem::path& out, const std::string& name, int lit) {
  const double size = 440, c = size / 2, radius = 205;
  Canvas canvas(static_cast<int>(size), static_cast<int>(size));
  cairo_t* cr = canvas.cr();
  for (int i = 0; i < 4; ++i) {
    const Sector& s = kSectors[i];
    // With a lit sector, that one is brightened and the other three are dimmed. The first sector's
    // red of 0.90 becomes 1.215 when lit, cut to 1.0 below, and 0.54 when another is lit.
    const double light = i == lit ? 1.35 : (lit >= 0 ? 0.6 : 1.0);
    cairo_move_to(cr, c, c);
    // angleOf falls as the stop fraction grows, so the arc has to run in the negative direction.
    // The first sector goes from -90 to -162 degrees; cairo_arc would go the long way round and
    // cover the other 288 degrees.
    cairo_arc_negative(cr, c, c, radius, angleOf(s.from), angleOf(s.to));
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, std::min(1.0, s.r * light), std::min(1.0, s.g * light), std::min(1.0, s.b * light));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 4);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke(cr);
    const double mid = angleOf((s.from + s.to) / 2);
    // The label sits 0.62 of the radius from the centre with its top facing outwards. A sector
    // centred at the top would have mid = -90 degrees and upright text; the first one has mid =
    // -126 and leans by -36.
    text(cr, s.text, c + 0.62 * radius * std::cos(mid), c + 0.62 * radius * std::sin(mid), 46, mid + M_PI / 2);
  }
  // The rim comes after the sectors, so it covers the outer ends of their white borders. It
  // reaches 205 + 6 = 211 pixels from the centre, inside the canvas's 220.
  cairo_arc(cr, c, c, radius, 0, 2 * M_PI);
  cairo_set_line_width(cr, 12);
  cairo_set_source_rgb(cr, lit >= 0 ? 1.0 : 0.85, lit >= 0 ? 0.85 : 0.65, 0.15);
  cairo_stroke(cr);
  for (int k = 0; k < 20; ++k) {
    const double a = k * M_PI / 10;
    // Twenty dots, 18 degrees apart. Each is filled before the next is begun, because cairo_arc
    // would otherwise join it to the last one by a straight line.
    cairo_arc(cr, c + radius * std::cos(a), c + radius * std::sin(a), 6, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 1, 1, 0.85);
    cairo_fill(cr);
  }
  // The hub is drawn last and hides the point where the sector tips meet.
  cairo_arc(cr, c, c, 34, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.95, 0.80, 0.20);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 5);
  cairo_set_source_rgb(cr, 0.45, 0.25, 0.02);
  cairo_stroke(cr);
  canvas.save(out / (name + "@2x.png"));
}

// A triangle with its tip at the bottom, at (30, 64).
void pointer(const std::filesystem::path& out) {
  Canvas c(60, 70);
  cairo_t* cr = c.cr();
  cairo_move_to(cr, 6, 6);
  cairo_line_to(cr, 54, 6);
  cairo_line_to(cr, 30, 64);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.95, 0.15, 0.10);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 5);
  cairo_set_source_rgb(cr, 0.35, 0.05, 0.02);
  cairo_stroke(cr);
  c.save(out / "spin_pointer@2x.png");
}

// Derives all shades from one base colour: 1.3 times at the top, 0.7 at the bottom and 0.35 for
// the edge. The start button's green of 0.65 gives 0.845, 0.455 and about 0.23.
void roundButton(const std::filesystem::path& out, const std::string& name, const std::string& caption, double r,
                 double g, double b) {
  Canvas c(240, 96);
  cairo_t* cr = c.cr();
  // The inset of 4 leaves room for the outer half (3 pixels) of the 6 pixel edge.
  roundedRect(cr, 4, 4, 232, 88, 40);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, 96);
  cairo_pattern_add_color_stop_rgb(fill, 0, std::min(1.0, r * 1.3), std::min(1.0, g * 1.3), std::min(1.0, b * 1.3));
  cairo_pattern_add_color_stop_rgb(fill, 1, r * 0.7, g * 0.7, b * 0.7);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the source, so the local one can be dropped here.
  cairo_pattern_destroy(fill);
  cairo_set_line_width(cr, 6);
  cairo_set_source_rgb(cr, r * 0.35, g * 0.35, b * 0.35);
  cairo_stroke(cr);
  text(cr, caption, 120, 48, 44, 0);
  c.save(out / (name + "@2x.png"));
}

void flare(const std::filesystem::path& out) {
  Canvas c(400, 400);
  cairo_t* cr = c.cr();
  for (int k = 0; k < 16; ++k) {
    const double a = k * M_PI / 8;
    cairo_move_to(cr, 200, 200);
    // Each ray is 0.18 radians wide, about 10 of the 22.5 degrees between rays. The move to the
    // centre starts a separate piece of the path, and one fill after the loop paints all sixteen.
    cairo_arc(cr, 200, 200, 200, a - 0.09, a + 0.09);
    cairo_close_path(cr);
  }
  cairo_pattern_t* glow = cairo_pattern_create_radial(200, 200, 10, 200, 200, 200);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.95, 0.6, 0.95);
  // Alpha reaches 0 at radius 200, the canvas's edge, so the rays fade out instead of being cut
  // off.
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.8, 0.2, 0);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  c.save(out / "bonus_flare@2x.png");
}

// Centres one line of text on a canvas of its own, which is why nothing is saved or restored. The
// text is not shrunk to fit: width and size have to be chosen together.
void caption(const std::filesystem::path& out, const std::string& name, const std::string& t, double width,
             double size) {
  Canvas c(static_cast<int>(width), 110);
  cairo_t* cr = c.cr();
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, t.c_str(), &e);
  cairo_move_to(cr, width / 2 - e.width / 2 - e.x_bearing, 55 - e.height / 2 - e.y_bearing);
  cairo_text_path(cr, t.c_str());
  cairo_set_source_rgb(cr, 1.0, 0.85, 0.15);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 6);
  cairo_set_source_rgb(cr, 0.55, 0.08, 0.02);
  cairo_stroke(cr);
  c.save(out / (name + "@2x.png"));
}

}  // namespace

VELKOR_ASSET_GENERATOR(bonus_images) {
  wheel(outDir, "wheel", -1);
  // The index picks both the file name and the lit sector, so the two stay matched when the table
  // is reordered. The bound of 4 here and in wheel must follow the table's length.
  for (int i = 0; i < 4; ++i) wheel(outDir, kSectors[i].highlight, i);
  pointer(outDir);
  roundButton(outDir, "btn_spin", "SPIN", 0.20, 0.65, 0.25);
  roundButton(outDir, "btn_stop", "STOP", 0.85, 0.20, 0.15);
  flare(outDir);
  caption(outDir, "bonus_congratulations", "CONGRATULATIONS!", 760, 70);
  caption(outDir, "txt_40", "40% OFF", 360, 62);
  caption(outDir, "txt_50", "50% OFF", 360, 62);
}

}  // namespace velkor::assetgen
